#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Fault.h"

namespace engine {

/// A small dictionary that enumerates in insertion order. Lookups scan; it is meant for the
/// handfuls of entries that saved records hold.
template <class Key, class Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    bool ContainsKey(const Key& key) const { return Find(key) != entries_.end(); }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    /// The entry's value, made with its defaults (and appended) when the key is new.
    Value& operator[](const Key& key) {
        auto it = Find(key);
        if (it != entries_.end()) return it->second;
        entries_.emplace_back(key, Value{});
        return entries_.back().second;
    }

    /// Adding a key that is already there is a fault.
    void Add(const Key& key, Value value) {
        if (ContainsKey(key)) throw Fault("an entry with the same key already exists");
        entries_.emplace_back(key, std::move(value));
    }

    /// The value of a key that must be there; a missing key is a fault.
    Value& At(const Key& key) {
        auto it = Find(key);
        if (it == entries_.end()) throw Fault("the key is not in the dictionary");
        return it->second;
    }
    const Value& At(const Key& key) const { return const_cast<OrderedDictionary*>(this)->At(key); }

    Value* TryGet(const Key& key) {
        auto it = Find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }

    bool Remove(const Key& key) {
        auto it = Find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    void Clear() { entries_.clear(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedDictionary&, const OrderedDictionary&) = default;

private:
    auto Find(const Key& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&key](const Entry& entry) { return entry.first == key; });
    }
    auto Find(const Key& key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&key](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
