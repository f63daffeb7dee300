/*
 * Checks that messages addressed by object name and handler name reach the right handler on the
 * main thread, and that failures end up in the log. A receiver registers its handlers in Awake and
 * writes what arrives into vectors held by the fixture. A message sent on the main thread is
 * delivered inside the call, while one from another thread waits for the next frame. A log hook
 * collects whatever is not a plain log line for the failure test.
 */
#include "engine/object/Messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Messages;
using testing::ElementsAre;
using testing::HasSubstr;

/// Registers its handlers on its creation step, as a plugin's callback component does.
class Receiver : public engine::Behaviour {
public:
    Receiver() = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Receiver>(*this); }

    std::vector<std::string>* received = nullptr;
    std::vector<std::thread::id>* threads = nullptr;

protected:
    // Runs inside AddComponent, before MakeReceiver has set the two pointers. That works because
    // the handler reads them through this when a message arrives; received must be set by then,
    // while threads may stay null.
    void Awake() override {
        Messages::AddHandler(*this, "onReward", [this](const std::string& text) {
            received->push_back("onReward " + text);
            if (threads) threads->push_back(std::this_thread::get_id());
        });
        Messages::AddHandler(*this, "onFail", [](const std::string&) { throw engine::Fault("handler failed"); });
    }
};

class MessagesTest : public testing::Test {
protected:
    Receiver& MakeReceiver(const char* name) {
        auto* receiver = GameObject::Create(name)->AddComponent<Receiver>();
        receiver->received = &received;
        receiver->threads = &threads;
        return *receiver;
    }

    // The vectors come before the harness, so they are destroyed after it and the receivers'
    // pointers to them stay valid during teardown.
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    std::vector<std::string> problems;
    engine::testing::Harness harness;
    engine::Debug::HookId hook =
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Log) problems.push_back(message);
        });
};

TEST_F(MessagesTest, MessageReachesTheHandlerOnTheNamedObjectAtOnce) {
    MakeReceiver("KestroCallbackManager");
    MakeReceiver("Other");
    Messages::Send("KestroCallbackManager", "onReward", "video_1");
    // Both receivers write into the same vector, so a single entry shows that Other was passed
    // over.
    EXPECT_THAT(received, ElementsAre("onReward video_1"));
}

TEST_F(MessagesTest, MessageFromAnotherThreadIsDeliveredOnTheMainThreadNextFrame) {
    MakeReceiver("KestroCallbackManager");
    // Joining first means the send is complete, so an empty vector shows that the message is held
    // back and not merely late.
    std::thread([] { Messages::Send("KestroCallbackManager", "onReward", "from plugin"); }).join();
    EXPECT_TRUE(received.empty());
    harness.Step();
    EXPECT_THAT(received, ElementsAre("onReward from plugin"));
    EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
}

TEST_F(MessagesTest, UndeliverableOrFailingMessageGoesToTheLog) {
    Receiver& receiver = MakeReceiver("KestroCallbackManager");
    Messages::Send("KestroCallbackManager", "onFail", "");
    Messages::Send("KestroCallbackManager", "onBannerShow", "");
    Messages::Send("Nobody", "onReward", "");
    // Removes the component alone; its object stays, so the last message fails for want of a
    // receiver and not of an object.
    engine::Object::DestroyImmediate(&receiver);
    Messages::Send("KestroCallbackManager", "onReward", "after the handler's owner is gone");
    EXPECT_TRUE(received.empty());
    EXPECT_THAT(problems, ElementsAre(HasSubstr("handler failed"), HasSubstr("'onBannerShow' has no receiver"),
                                      HasSubstr("no active object 'Nobody'"), HasSubstr("'onReward' has no receiver")));
}

}  // namespace
