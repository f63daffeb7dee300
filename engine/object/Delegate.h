#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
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
    /// The engine object whose end ends the delegate: the bound object, or the one named by `OwnedBy`.
    bool IsOwnedBy(const Object& owner) const { return owner_ != 0 && owner_ == owner.GetInstanceID(); }

    void operator()(Args... args) const {
        if (!invoke_ || !Alive()) return;
        invoke_(*this, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return invoke_ != nullptr; }
    const void* Target() const { return object_; }

    /// Equal delegates hash alike. The low bits follow the object's address within its page, so
    /// listeners made together sit side by side in a list's index; pages and members are spread.
    std::uint64_t Hash() const {
        if (lambdaId_ != 0) return lambdaId_ * 0x9E3779B97F4A7C15ULL;
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object_));
        std::uint64_t spread = (address >> 12) ^ (owner_ << 32);
        for (std::size_t i = 0; i < method_.size(); i += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, method_.data() + i, sizeof(word));
            spread = (spread ^ word) * 0x9E3779B97F4A7C15ULL;
        }
        return address + (spread ^ (spread >> 29));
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

    /// Removes every entry owned by `owner`, as when it goes.
    void RemoveOwnedBy(const Object& owner) {
        if (state_) state_->RemoveOwnedBy(owner);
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
        /// The serial of the previous indexed entry with the same home, plus one (0: none).
        std::uint32_t previous = 0;
    };

    /// The entries plus an index from a delegate's hash to its newest entry, each entry naming the
    /// one before it with the same home, for removals that are not of the newest entry. The index
    /// covers the first `indexed` entries and catches up only when such a removal needs it, so
    /// adding is a push. Entries are named by serial (position + `base`), so dropping removed entries
    /// from either end moves nothing in the index.
    struct State {
        std::vector<Entry> entries;
        std::vector<std::uint32_t> heads;  // serial plus one, 0: none
        std::size_t indexed = 0;
        /// Entries before it are all removed.
        std::size_t deadFront = 0;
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

        void RemoveOwnedBy(const Object& owner) {
            for (std::size_t i = deadFront; i < entries.size(); ++i) {
                if (!entries[i].removed && entries[i].delegate.IsOwnedBy(owner)) MarkRemoved(entries[i]);
            }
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
            for (std::size_t i = deadFront; i < end; ++i) {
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
            CatchUpIndex();
            const std::uint64_t hash = delegate.Hash();
            // Chains run from newer to older entries and end at one dropped from the front.
            for (std::size_t slot = Slot(heads[Home(hash)]); slot < entries.size();
                 slot = Slot(entries[slot].previous)) {
                const Entry& entry = entries[slot];
                if (!entry.removed && entry.hash == hash && entry.delegate == delegate) return slot;
            }
            return entries.size();
        }

        void MarkRemoved(Entry& entry) {
            entry.removed = true;
            entry.removedAfterCall = callSerial;
            --live;
            ++removedCount;
            while (deadFront < entries.size() && entries[deadFront].removed) ++deadFront;
        }

        /// Drops removed entries at the back at once and the rest once they outnumber the live ones; a
        /// removed front, which calls skip, waits until it is three times their number.
        void Compact() {
            while (!entries.empty() && entries.back().removed) {
                // The newest of its home: its chain goes on from the one before.
                if (entries.size() <= indexed) heads[Home(entries.back().hash)] = entries.back().previous;
                entries.pop_back();
                --removedCount;
            }
            indexed = std::min(indexed, entries.size());
            deadFront = std::min(deadFront, entries.size());
            // Calls skip a removed front, so it may grow longer before it is worth moving the rest.
            if (removedCount <= live || (deadFront == removedCount && deadFront <= 3 * live)) return;
            const std::size_t front = deadFront;
            entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(front));
            base += static_cast<std::uint32_t>(front);
            indexed -= std::min(indexed, front);
            deadFront = 0;
            // Positions moved, or serials near their wrap: the next look-up rebuilds the index.
            if (front < removedCount || base > (1u << 31)) {
                std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
                heads.clear();
                indexed = 0;
                base = 0;
            }
            removedCount = 0;
        }

        void CatchUpIndex() {
            if (heads.size() < entries.size() || heads.size() > 64 * (entries.size() + 16)) {
                std::size_t size = 16;
                while (size < 2 * entries.size()) size *= 2;
                heads.assign(size, 0);
                indexed = 0;
            }
            for (; indexed < entries.size(); ++indexed) {
                Entry& entry = entries[indexed];
                std::uint32_t& head = heads[Home(entry.hash)];
                entry.previous = Slot(head) < indexed ? head : 0;
                head = static_cast<std::uint32_t>(base + indexed + 1);
            }
        }

        /// The position named by a serial plus one; past the end for none or a dropped entry.
        std::size_t Slot(std::uint32_t serialPlusOne) const {
            return static_cast<std::uint32_t>(serialPlusOne - 1 - base);
        }
        std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash) & (heads.size() - 1); }
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
