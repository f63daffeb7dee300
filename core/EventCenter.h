#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BaseManager.h"
#include "core/EventInfo.h"
#include "core/EventType.h"
#include "engine/runtime/Fault.h"

/// The game's publish/subscribe bus. A record's form (no argument, or one argument of type T) is fixed
/// by the first subscription to its type; using another form is a fault that leaves the record as it
/// was. Raising is synchronous and re-entrant; a listener's fault ends the raise and reaches the raiser.
class EventCenter : public BaseManager<EventCenter> {
public:
    void AddEventListener(EventType type, engine::Delegate<> listener) { AddListener<>(type, std::move(listener)); }
    template <class T>
    void AddEventListener(EventType type, engine::Delegate<T> listener) {
        AddListener<T>(type, std::move(listener));
    }

    void RemoveEventListener(EventType type, const engine::Delegate<>& listener) { RemoveListener<>(type, listener); }
    template <class T>
    void RemoveEventListener(EventType type, const engine::Delegate<T>& listener) {
        RemoveListener<T>(type, listener);
    }

    /// Takes out every listener that `owner` subscribed, of every event and form: what its end does.
    void RemoveEventListeners(const engine::Object& owner) {
        for (const auto& record : eventDic) {
            if (record) record->RemoveListenersOf(owner);
        }
    }

    /// How many listeners `type` has, whatever its form.
    [[nodiscard]] std::size_t ListenerCount(EventType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < eventDic.size() && eventDic[index] ? eventDic[index]->ListenerCount() : 0;
    }

    void EventTrigger(EventType type) {
        if (auto* record = Find<>(type)) record->actions.Invoke();
    }
    template <class T>
    void EventTrigger(EventType type, T payload) {
        if (auto* record = Find<T>(type)) record->actions.Invoke(payload);
    }

    void Clear() { eventDic.clear(); }

private:
    template <class... T>
    void AddListener(EventType type, engine::Delegate<T...> listener) {
        if (auto* record = Find<T...>(type)) {
            record->actions.Add(std::move(listener));
            return;
        }
        if (type < 0) throw engine::Fault("event " + std::to_string(static_cast<int>(type)) + " is not an event");
        auto record = std::make_unique<EventInfo<T...>>();
        record->actions.Add(std::move(listener));
        const auto index = static_cast<std::size_t>(type);
        if (index >= eventDic.size()) eventDic.resize(index + 1);
        eventDic[index] = std::move(record);
    }

    template <class... T>
    void RemoveListener(EventType type, const engine::Delegate<T...>& listener) {
        if (auto* record = Find<T...>(type)) record->actions.Remove(listener);
    }

    /// The record of `type`, or nothing when there is none; a record of another form is a fault.
    template <class... T>
    EventInfo<T...>* Find(EventType type) {
        const auto index = static_cast<std::size_t>(type);
        IEventInfo* found = index < eventDic.size() ? eventDic[index].get() : nullptr;
        if (!found) return nullptr;
        if (found->form != &EventInfo<T...>::formTag) {
            throw engine::Fault("event " + std::to_string(static_cast<int>(type)) +
                                " is used with another listener form than its first subscription");
        }
        return static_cast<EventInfo<T...>*>(found);
    }

    /// Records by event type, which are small numbers from 0; a look-up is one index.
    std::vector<std::unique_ptr<IEventInfo>> eventDic;
};
