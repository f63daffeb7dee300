/*
 * Routes text messages to handlers by object name and method name. A send on the main thread runs
 * the handlers before it returns; a send from another thread only appends to a mutex-guarded
 * queue, which DeliverQueued later drains through the same Deliver path. Handlers are stored with
 * their owner's id rather than a pointer, so entries of destroyed owners can be recognised and
 * dropped at the next delivery.
 */
#include "engine/object/Messages.h"

#include <algorithm>
#include <mutex>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Guard.h"

namespace engine {

namespace {

struct QueuedMessage {
    std::string objectName;
    std::string method;
    std::string text;
};

// Outside the engine's services: another thread must reach it without touching the engine.
struct MessageQueue {
    std::mutex mutex;
    std::vector<QueuedMessage> messages;
};

// Built on first use; the language makes that initialisation thread-safe, so threads that send
// first at the same moment still share one queue.
MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

}  // namespace

Messages::Messages() = default;

Messages::~Messages() {
    // What is still queued was meant for this engine's objects.
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.messages.clear();
}

void Messages::AddHandler(const Component& owner, std::string method, Handler handler) {
    Current().handlers_.push_back({owner.GetInstanceID(), std::move(method), std::move(handler)});
}

void Messages::Send(std::string_view objectName, std::string_view method, std::string_view text) {
    if (Debug::IsMainThread()) {
        Current().Deliver(std::string(objectName), std::string(method), std::string(text));
        return;
    }
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.messages.push_back({std::string(objectName), std::string(method), std::string(text)});
}

void Messages::DeliverQueued() {
    std::vector<QueuedMessage> messages;
    {
        auto& queue = Queue();
        std::lock_guard lock(queue.mutex);
        // Swapping empties the shared queue and lets the lock go before any handler runs, so other
        // threads can keep sending meanwhile. What they add waits for the next call.
        messages.swap(queue.messages);
    }
    for (const auto& message : messages) Deliver(message.objectName, message.method, message.text);
}

void Messages::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    std::erase_if(handlers_, [](const Entry& entry) { return !Object::IsAlive(entry.owner); });
    const GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Debug::LogWarning("message '" + method + "' has no receiver: no active object '" + objectName + "'");
        return;
    }
    // A copy: a handler may register handlers or send further messages.
    std::vector<Handler> receivers;
    for (const auto& entry : handlers_) {
        if (entry.method != method) continue;
        const auto* owner = dynamic_cast<const Component*>(Object::FindById(entry.owner));
        // The owner's present object is compared by identity, so a second object with the same
        // name gets nothing.
        if (owner && owner->GetGameObject() == target) receivers.push_back(entry.handler);
    }
    if (receivers.empty()) {
        Debug::LogWarning("message '" + method + "' has no receiver on '" + objectName + "'");
        return;
    }
    for (const auto& receiver : receivers) RunGuarded(objectName, method, [&] { receiver(text); });
}

}  // namespace engine
