#pragma once

#include "core/IEventInfo.h"
#include "engine/object/Delegate.h"

/// The record of an event whose listeners take one argument of type T. Data-model payloads are
/// references (`EventInfo<GameDataInfo&>`), so listeners get the model's live object.
template <class... T>
class EventInfo final : public IEventInfo {
public:
    static_assert(sizeof...(T) <= 1, "an event has no payload or one");
    /// One address per form.
    static constexpr char formTag = 0;

    EventInfo() { form = &formTag; }
    void RemoveListenersOf(const engine::Object& owner) override { actions.RemoveOwnedBy(owner); }
    std::size_t ListenerCount() const override { return actions.Count(); }
    engine::MulticastDelegate<T...> actions;
};
