#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Fault.h"

namespace engine {

/// A dictionary that enumerates in insertion order. Lookups go through a hash index, so filling it
/// from a file is linear however many entries the file holds; a removal renumbers the later entries.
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
        Append(key, Value{});
        return entries_.back().second;
    }

    /// Adding a key that is already there is a fault.
    void Add(const Key& key, Value value) {
        if (ContainsKey(key)) throw Fault("an entry with the same key already exists");
        Append(key, std::move(value));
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
        const auto slot = index_.find(key);
        if (slot == index_.end()) return false;
        const std::size_t removed = slot->second;
        index_.erase(slot);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t i = removed; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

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

    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) { return a.entries_ == b.entries_; }

private:
    /// The entry's position, or the count when the key is absent.
    std::ptrdiff_t PositionOf(const Key& key) const {
        const auto slot = index_.find(key);
        return static_cast<std::ptrdiff_t>(slot == index_.end() ? entries_.size() : slot->second);
    }
    auto Find(const Key& key) { return entries_.begin() + PositionOf(key); }
    auto Find(const Key& key) const { return entries_.begin() + PositionOf(key); }
    void Append(const Key& key, Value value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }

    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace engine
