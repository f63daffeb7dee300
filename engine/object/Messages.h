#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/runtime/ServiceRegistry.h"

namespace engine {

class Component;

/// Named one-text messages to a named object, the way a platform plugin calls back into the game:
/// `Send("KestroCallbackManager", "onReward", payload)` reaches every handler that a component of
/// the first active object of that name registered under "onReward".
///
/// Threads: `Send` may be called from any thread. On the main thread the message is delivered at
/// once; from another thread it is queued and delivered on the main thread early in the next frame
/// (the queue is served from the first handler registration on). Handlers are registered on the main
/// thread.
class Messages : public EngineService<Messages> {
public:
    using Handler = std::function<void(const std::string& text)>;

    Messages();
    ~Messages();
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    /// Registers `handler` for messages named `method` to `owner`'s object; it goes with `owner`.
    static void AddHandler(const Component& owner, std::string method, Handler handler);
    static void Send(std::string_view objectName, std::string_view method, std::string_view text);

private:
    struct Entry {
        Object::Id owner;
        std::string method;
        Handler handler;
    };

    void Deliver(const std::string& objectName, const std::string& method, const std::string& text);
    void DeliverQueued();

    ScopedFrameHook hook_{FramePhase::BeforeUpdate, [this] { DeliverQueued(); }};
    std::vector<Entry> handlers_;
};

}  // namespace engine
