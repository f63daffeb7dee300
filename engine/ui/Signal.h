#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

namespace detail {
// One address per member function, so (instance, method) pairs compare without comparing pointers to members.
template <auto Method>
inline constexpr char methodTag = 0;
}  // namespace detail

/// A list of listeners that a control calls (a click, an end of editing).
///
/// Copy-on-write: a call runs the listeners that were added when it began, in the order they were added;
/// one added during it runs from the next call on, one removed during it still runs if its turn has not
/// come. A listener bound to a destroyed object is skipped. A fault thrown by a listener ends the call; the
/// engine code that raised it catches and logs it.
template <class... Args>
class Signal {
public:
    using ListenerId = std::uint64_t;

    Signal() = default;
    /// Listeners are run-time state: a copy (a cloned control) starts without any.
    Signal(const Signal& /*other*/) {}
    Signal& operator=(const Signal& /*other*/) { return *this; }

    /// With an owner, the listener is skipped once the owner is destroyed.
    ListenerId AddListener(std::function<void(Args...)> listener, const Object* owner = nullptr) {
        return Add(nullptr, nullptr, owner, std::move(listener));
    }
    /// Adds `(instance.*Method)(args...)`; the pair (instance, Method) is what `RemoveListener` takes.
    template <auto Method, class T>
    void AddListener(T& instance) {
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) owner = &instance;
        T* target = &instance;
        Add(target, &detail::methodTag<Method>, owner, [target](Args... args) { (target->*Method)(args...); });
    }

    void RemoveListener(ListenerId id) {
        RemoveLast([id](const Entry& entry) { return entry.id == id; });
    }
    /// Removes the last listener added for (instance, Method); nothing when there is none.
    template <auto Method, class T>
    void RemoveListener(T& instance) {
        const void* target = &instance;
        RemoveLast([target](const Entry& entry) {
            return entry.instance == target && entry.method == &detail::methodTag<Method>;
        });
    }
    void RemoveAllListeners() { listeners_.reset(); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner != 0 && !Object::IsAlive(entry.owner)) continue;
            entry.call(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        const void* instance;
        const void* method;
        Object::Id owner;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Entry>;

    ListenerId Add(const void* instance, const void* method, const Object* owner, std::function<void(Args...)> call) {
        auto list = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        const ListenerId id = nextId_++;
        list->push_back({id, instance, method, owner ? owner->GetInstanceID() : 0, std::move(call)});
        listeners_ = std::move(list);
        return id;
    }

    template <class Match>
    void RemoveLast(Match match) {
        if (!listeners_) return;
        for (auto it = listeners_->rbegin(); it != listeners_->rend(); ++it) {
            if (!match(*it)) continue;
            auto list = std::make_shared<List>(*listeners_);
            list->erase(list->begin() + (std::distance(it, listeners_->rend()) - 1));
            listeners_ = std::move(list);
            return;
        }
    }

    std::shared_ptr<const List> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
