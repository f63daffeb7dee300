#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

/// A callable with an identity: an object bound to one of its member functions, or a lambda.
/// Two bound delegates are equal when object and member function are the same, so a delegate made
/// afresh from the same pair removes what an earlier one added. A lambda delegate equals only its
/// own copies. A delegate bound to an engine object does nothing once that object is destroyed, so a
/// listener that is never taken out cannot call into a dead object. Copies never allocate.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    /// `method` may belong to a base of T; the call is virtual as usual.
    template <class T, class Owner>
    Delegate(T* object, void (Owner::*method)(Args...))
        : object_(static_cast<Owner*>(object)),
          methodType_(&typeid(method)),
          invoke_(&CallMember<Owner, decltype(method)>) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member function pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) OwnedBy(object);
    }

    template <class F>
    static Delegate Lambda(F&& function) {
        Delegate delegate;
        delegate.lambdaId_ = NextLambdaId();
        delegate.function_ = std::make_shared<const std::function<void(Args...)>>(std::forward<F>(function));
        delegate.invoke_ = &CallFunction;
        return delegate;
    }

    /// Makes the delegate do nothing once `owner` is destroyed.
    Delegate& OwnedBy(const Object* owner) {
        owner_ = owner ? owner->GetInstanceID() : 0;
        return *this;
    }

    /// False once the owner is gone: the delegate will never run again.
    bool Alive() const { return owner_ == 0 || Object::IsAlive(owner_); }

    void operator()(Args... args) const {
        if (!invoke_ || !Alive()) return;
        invoke_(*this, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return invoke_ != nullptr; }
    const void* Target() const { return object_; }

    /// Equal delegates hash alike.
    std::uint64_t Hash() const {
        if (lambdaId_ != 0) return lambdaId_ * 0x9E3779B97F4A7C15ULL;
        std::uint64_t bits = reinterpret_cast<std::uintptr_t>(object_) ^ (owner_ << 32);
        for (std::size_t i = 0; i < method_.size(); i += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, method_.data() + i, sizeof(word));
            bits = (bits ^ word) * 0x9E3779B97F4A7C15ULL;
        }
        return bits;
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.lambdaId_ != 0 || b.lambdaId_ != 0) return a.lambdaId_ == b.lambdaId_;
        return a.object_ == b.object_ && a.owner_ == b.owner_ &&
               std::memcmp(a.method_.data(), b.method_.data(), sizeof(MethodBytes)) == 0 && a.methodType_ &&
               b.methodType_ && (a.methodType_ == b.methodType_ || *a.methodType_ == *b.methodType_);
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    static std::uint64_t NextLambdaId() {
        static std::uint64_t next = 1;
        return next++;
    }

    template <class Owner, class Method>
    static void CallMember(const Delegate& self, Args... args) {
        Method method;
        std::memcpy(&method, self.method_.data(), sizeof(method));
        auto* owner = const_cast<Owner*>(static_cast<const Owner*>(self.object_));
        (owner->*method)(std::forward<Args>(args)...);
    }

    static void CallFunction(const Delegate& self, Args... args) { (*self.function_)(std::forward<Args>(args)...); }

    const void* object_ = nullptr;
    MethodBytes method_{};
    const std::type_info* methodType_ = nullptr;
    std::uint64_t lambdaId_ = 0;
    Object::Id owner_ = 0;
    void (*invoke_)(const Delegate&, Args...) = nullptr;
    std::shared_ptr<const std::function<void(Args...)>> function_;
};

/// An ordered list of delegates (duplicates allowed). A call walks the list as it was when the call
/// began: changes during a call take effect from the next call. Adding and removing take constant
/// time on average, also during a call; a call allocates nothing. Entries whose owner was destroyed
/// are dropped as calls meet them. A delegate that throws ends the call; the rest of the list does
/// not run and the fault passes to the caller. The list may be cleared or destroyed by a delegate it
/// is calling.
template <class... Args>
class MulticastDelegate {
public:
    MulticastDelegate() = default;
    MulticastDelegate(const MulticastDelegate& other) { *this = other; }
    MulticastDelegate& operator=(const MulticastDelegate& other) {
        if (this == &other) return *this;
        Clear();
        if (other.state_) {
            for (const Entry& entry : other.state_->entries) {
                if (!entry.removed) Add(entry.delegate);
            }
        }
        return *this;
    }

    void Add(Delegate<Args...> delegate) {
        if (!state_) state_ = std::make_shared<State>();
        state_->Add(std::move(delegate));
    }

    /// Removes the last entry equal to `delegate`; nothing when there is none.
    void Remove(const Delegate<Args...>& delegate) {
        if (state_) state_->Remove(delegate);
    }

    /// A call in progress still runs the entries it began with.
    void Clear() { state_.reset(); }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const { return state_ ? state_->live : 0; }

    void Invoke(Args... args) const {
        if (!state_) return;
        // Held for the whole call: the owner of this list may go away while a delegate runs.
        const std::shared_ptr<State> state = state_;
        state->Invoke(args...);
    }

private:
    struct Entry {
        Delegate<Args...> delegate;
        std::uint64_t hash = 0;
        /// Calls that began up to this serial still run the entry after its removal.
        std::uint64_t removedAfterCall = 0;
        bool removed = false;
    };

    /// The entries plus an open-addressing table from a delegate's hash to its entry, for removals
    /// that are not of the newest entry. The table covers the first `indexed` entries and catches up
    /// only when such a removal needs it, so adding is a push. A bucket names its entry by serial
    /// (position + `base`), so dropping removed entries from either end moves no bucket; buckets of
    /// removed entries stay until the next rebuild and are told apart by their entry.
    struct State {
        std::vector<Entry> entries;
        struct Bucket {
            std::uint32_t serial = 0;
            std::uint32_t tag = 0;  // 0: empty
        };
        std::vector<Bucket> table;
        std::size_t tableUsed = 0;
        std::size_t indexed = 0;
        std::uint32_t base = 0;
        std::size_t live = 0;
        std::size_t removedCount = 0;
        std::uint64_t callSerial = 0;
        int callDepth = 0;

        void Add(Delegate<Args...> delegate) {
            const std::uint64_t hash = delegate.Hash();
            entries.push_back({std::move(delegate), hash});
            ++live;
        }

        void Remove(const Delegate<Args...>& delegate) {
            if (live == 0) return;
            // Taking out the newest entry (a panel closing what it just opened) needs no look-up.
            std::size_t last = entries.size() - 1;
            if (entries[last].removed || !(entries[last].delegate == delegate)) {
                last = FindLast(delegate);
                if (last == entries.size()) return;
            }
            MarkRemoved(entries[last]);
            if (callDepth == 0) Compact();
        }

        void Invoke(Args... args) {
            const std::uint64_t serial = ++callSerial;
            const std::size_t end = entries.size();
            ++callDepth;
            struct Leave {
                State& state;
                ~Leave() {
                    if (--state.callDepth == 0) state.Compact();
                }
            } leave{*this};
            for (std::size_t i = 0; i < end; ++i) {
                Entry& entry = entries[i];
                if (entry.removed && entry.removedAfterCall < serial) continue;
                if (!entry.delegate.Alive()) {
                    if (!entry.removed) MarkRemoved(entry);
                    continue;
                }
                // A copy: the call may add entries and move the list, or drop the last other owner
                // of a lambda.
                const Delegate<Args...> current = entry.delegate;
                current(args...);
            }
        }

        /// The position of the last live entry equal to `delegate`, or the end.
        std::size_t FindLast(const Delegate<Args...>& delegate) {
            CatchUpTable();
            const std::uint64_t hash = delegate.Hash();
            const std::uint32_t tag = Tag(hash);
            std::size_t last = entries.size();
            for (std::size_t probe = Home(hash); table[probe].tag != 0; probe = Next(probe)) {
                if (table[probe].tag != tag) continue;
                const std::size_t slot = static_cast<std::uint32_t>(table[probe].serial - base);
                if (slot >= entries.size() || (last != entries.size() && slot < last)) continue;
                const Entry& entry = entries[slot];
                if (!entry.removed && entry.hash == hash && entry.delegate == delegate) last = slot;
            }
            return last;
        }

        void MarkRemoved(Entry& entry) {
            entry.removed = true;
            entry.removedAfterCall = callSerial;
            --live;
            ++removedCount;
        }

        /// Drops removed entries at the ends at once and the rest once they outnumber the live ones.
        void Compact() {
            while (!entries.empty() && entries.back().removed) {
                entries.pop_back();
                --removedCount;
            }
            indexed = std::min(indexed, entries.size());
            if (removedCount <= live) return;
            std::size_t front = 0;
            while (entries[front].removed) ++front;
            entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(front));
            base += static_cast<std::uint32_t>(front);
            indexed -= std::min(indexed, front);
            if (front < removedCount) {
                std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
                indexed = 0;
                tableUsed = table.size();  // every bucket is stale: the next look-up rebuilds
            }
            removedCount = 0;
        }

        void CatchUpTable() {
            if ((tableUsed + entries.size() - indexed + 1) * 2 > table.size()) {
                std::size_t size = 16;
                while (size < 4 * (live + 1)) size *= 2;
                // A table kept from a larger list spares the regrowth when it fills up again.
                if (size < table.size() && table.size() <= 64 * (live + 1)) size = table.size();
                table.assign(size, Bucket{});
                tableUsed = 0;
                indexed = 0;
            }
            for (; indexed < entries.size(); ++indexed) {
                if (!entries[indexed].removed) InsertInTable(indexed);
            }
        }

        void InsertInTable(std::size_t slot) {
            const std::uint64_t hash = entries[slot].hash;
            std::size_t probe = Home(hash);
            while (table[probe].tag != 0) probe = Next(probe);
            table[probe] = {static_cast<std::uint32_t>(base + slot), Tag(hash)};
            ++tableUsed;
        }

        static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1u; }
        std::size_t Home(std::uint64_t hash) const {
            return static_cast<std::size_t>(hash ^ (hash >> 29)) & (table.size() - 1);
        }
        std::size_t Next(std::size_t probe) const { return (probe + 1) & (table.size() - 1); }
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
