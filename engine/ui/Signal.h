#pragma once

#include <functional>

#include "engine/object/Delegate.h"
#include "engine/object/Object.h"

namespace engine {

/// The listener list of a control (a click, an end of editing), with the call rules of
/// `MulticastDelegate`. A listener bound to a destroyed object is skipped. Listeners are run-time
/// state: a copy (a cloned control) starts without any.
template <class... Args>
class Signal {
public:
    /// What `AddListener` returns, for `RemoveListener`.
    using ListenerId = Delegate<Args...>;

    Signal() = default;
    Signal(const Signal& /*other*/) {}
    Signal& operator=(const Signal& /*other*/) { return *this; }

    /// With an owner, the listener is skipped once the owner is destroyed.
    ListenerId AddListener(std::function<void(Args...)> listener, const Object* owner = nullptr) {
        ListenerId delegate = Delegate<Args...>::Lambda(std::move(listener));
        delegate.OwnedBy(owner);
        listeners_.Add(delegate);
        return delegate;
    }
    /// Adds `(instance.*Method)(args...)`; the pair (instance, Method) is what `RemoveListener` takes.
    template <auto Method, class T>
    void AddListener(T& instance) {
        listeners_.Add(Delegate<Args...>(&instance, Method));
    }

    void RemoveListener(const ListenerId& listener) { listeners_.Remove(listener); }
    /// Removes the last listener added for (instance, Method); nothing when there is none.
    template <auto Method, class T>
    void RemoveListener(T& instance) {
        listeners_.Remove(Delegate<Args...>(&instance, Method));
    }
    void RemoveAllListeners() { listeners_.Clear(); }

    void Invoke(Args... args) const { listeners_.Invoke(args...); }

private:
    MulticastDelegate<Args...> listeners_;
};

}  // namespace engine
