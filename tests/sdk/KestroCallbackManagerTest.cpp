/*
 * Checks the component that receives plugin messages by object name and passes them to the
 * registered listeners, and that forwards logged errors to the plugin. Listeners and the last
 * switch value sit in static state: a switch report that comes before its listener is kept and
 * replayed, while ad messages without a listener are just logged. The fixture records both
 * directions, what listeners hear and what the plugin is sent. The later tests deal with the
 * component's lifetime: scene loads, destruction, a duplicate, and errors logged before the bridge
 * singleton exists.
 */
#include "sdk/KestroCallbackManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/object/GameObject.h"
#include "engine/object/Messages.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "sdk/KestroAndroid.h"
#include "sdk/KestroSDK.h"
#include "tests/sdk/ListenerJournal.h"
#include "tests/sdk/PluginCalls.h"

namespace {

using KestroNS::KestroCallbackManager;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = quintile::test::ListenerJournal;

// Takes the plugin's route: the message is addressed to an object name, so it reaches a component
// just when an object with that name is there to answer.
void Send(std::string_view message, std::string_view payload) {
    engine::Messages::Send("KestroCallbackManager", message, payload);
}

class KestroCallbackManagerTest : public testing::Test {
protected:
    void RegisterClient() { KestroCallbackManager::SetKestroClientListener(std::make_unique<Journal>(heard)); }
    // A reference into the shared state, so each call shows the present values and not a copy
    // taken earlier.
    const KestroNS::ClientData& Cache() { return KestroCallbackManager::State().clientData; }

    std::vector<std::string> heard;
    std::vector<std::string> adCalls;
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    engine::testing::Harness harness;
    quintile::test::PluginCalls plugin;
    // Plain log messages go to one list and the other types to a second, so a test can ask for a
    // line and for the absence of problems separately.
    engine::Debug::HookId hook =
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            (type == engine::LogType::Log ? lines : problems).push_back(message);
        });
    // Fetched last, with the harness, plugin and hook already in place. Errors are forwarded once
    // this singleton exists, which the tests that log errors depend on.
    KestroNS::KestroSDK& sdk = KestroNS::KestroSDK::GetInstance();
};

TEST_F(KestroCallbackManagerTest, SwitchIsOnOnlyForTrueInAnyCaseAndEveryReportIsSent) {
    RegisterClient();
    const std::pair<const char*, bool> cases[] = {{"TRUE", true}, {"true", true}, {"True", true},
                                                  {"1", false},   {"yes", false}, {"", false}};
    for (const auto& [payload, on] : cases) {
        plugin.Clear();
        Send("onStuffTurnChanged", payload);
        EXPECT_EQ(heard.back(), on ? "onStuffTurnChanged true" : "onStuffTurnChanged false") << payload;
        EXPECT_EQ(Cache().switchOn, on) << payload;
        EXPECT_FALSE(Cache().isPending) << payload;
        EXPECT_THAT(plugin.Sent(),
                    ElementsAre(on ? "logEventStatus(PayPal_turn_on, 1)" : "logEventStatus(PayPal_turn_on, 0)"))
            << payload;
    }
    // The first three rows all mean true, and each still reaches the listener: a repeated value is
    // not swallowed.
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(KestroCallbackManagerTest, ReportsBeforeTheListenerAreReplayedOnceAsTheLastValue) {
    // With no listener yet, both reports go to the plugin at once, but the cache holds one value.
    // The second overwrites the first, so the listener is later given false alone.
    Send("onStuffTurnChanged", "true");
    Send("onStuffTurnChanged", "false");
    EXPECT_TRUE(Cache().isPending);
    EXPECT_THAT(plugin.Sent(), ElementsAre("logEventStatus(PayPal_turn_on, 1)", "logEventStatus(PayPal_turn_on, 0)"));

    RegisterClient();
    EXPECT_THAT(heard, ElementsAre("onStuffTurnChanged false"));
    Send("onStuffTurnChanged", "true");
    EXPECT_THAT(heard, ElementsAre("onStuffTurnChanged false", "onStuffTurnChanged true"));
    EXPECT_FALSE(Cache().isPending);
}

TEST_F(KestroCallbackManagerTest, EachAdMessageReachesTheListenerOperationOfItsNameAfterItsLogLine) {
    const char* messages[] = {"onBannerShow",
                              "onBannerClicked",
                              "onBannerClose",
                              "onInterstitialAdShow",
                              "onInterstitialAdClicked",
                              "onInterstitialAdClose",
                              "onRewardedVideoAdPlayStart",
                              "onRewardedVideoAdPlayClicked",
                              "onReward",
                              "onRewardedVideoAdClosed"};
    // Sent before there are ad listeners. Nothing is kept for later: the final comparison expects
    // the ten Daily calls and no unheard one.
    for (const char* message : messages) Send(message, "unheard");
    EXPECT_THAT(adCalls, IsEmpty());
    EXPECT_THAT(lines, Contains("[KestroCallbackManager]  onReward...unheard"));

    auto& state = KestroCallbackManager::State();
    // The three listeners write to the same list, so the order across banner, interstitial and
    // video messages is checked as well.
    state.kestroBannerAdListener = std::make_unique<Journal>(adCalls);
    state.kestroInterstitialAdListener = std::make_unique<Journal>(adCalls);
    state.kestroRewardedVideoAdListener = std::make_unique<Journal>(adCalls);
    lines.clear();
    std::vector<std::string> expected;
    for (const char* message : messages) {
        Send(message, "Daily");
        expected.push_back(std::string(message) + " Daily");
        EXPECT_EQ(lines.back(), std::string(KestroCallbackManager::logTag) + " " + message + "...Daily");
    }
    EXPECT_EQ(adCalls, expected);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(KestroCallbackManagerTest, ErrorsAndExceptionsFromAnyThreadReachReportErrorInTheirFormat) {
    // The thread is joined before the check, so the reports must have reached the plugin's record
    // by then without a frame being run.
    std::thread([] {
        engine::Debug::LogException(engine::Fault("tile missing"), "Element.Update");
        engine::Debug::LogError("save failed");
        engine::Debug::LogWarning("slow frame");
        engine::Debug::Log("plain");
    }).join();
    // The type and message are followed by a line break, the stack text and an end marker.
    // LogError brings no stack here, so the marker comes straight after the break. The warning and
    // the plain line are not forwarded.
    EXPECT_THAT(plugin.Sent(), ElementsAre("reportError(EXCEPTION: tile missing\nElement.Update|->EndReportError)",
                                           "reportError(ERROR: save failed\n|->EndReportError)"));
}

TEST_F(KestroCallbackManagerTest, ManyThreadsReportingAtOnceAreAllForwarded) {
    constexpr int threadCount = 8;
    constexpr int reportsEach = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < reportsEach; ++i) engine::Debug::LogError("worker failed");
        });
    }
    for (auto& thread : threads) thread.join();
    // 8 threads with 25 reports each make 200. Just the number is compared, because the order
    // between threads is not fixed.
    EXPECT_EQ(plugin.Sent().size(), std::size_t{threadCount * reportsEach});
}

TEST_F(KestroCallbackManagerTest, ComponentPersistsAcrossSceneLoads) {
    // The new scene is empty and creates no callback object, so an instance found after the load
    // is the one that was carried over.
    harness.GetEngine().Scenes().RegisterScene("Next", [] {});
    harness.GetEngine().Scenes().LoadScene("Next");
    harness.Step();
    ASSERT_NE(KestroCallbackManager::Instance(), nullptr);
    Send("onStuffTurnChanged", "true");
    EXPECT_THAT(plugin.Sent(), ElementsAre("logEventStatus(PayPal_turn_on, 1)"));
}

TEST_F(KestroCallbackManagerTest, DestroyedComponentStopsAnsweringAndForwarding) {
    engine::Object::DestroyImmediate(KestroCallbackManager::Instance()->GetGameObject());
    EXPECT_EQ(KestroCallbackManager::Instance(), nullptr);
    // The log hook must end with the component; if it stayed, this error would still be sent to
    // the plugin.
    engine::Debug::LogError("after the component");
    Send("onStuffTurnChanged", "true");
    EXPECT_THAT(plugin.Sent(), IsEmpty());
}

TEST(KestroCallbackManagerSetUpTest, ASecondComponentRemovesItselfWithAWarning) {
    std::vector<std::string> warnings;
    engine::testing::Harness harness;
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(message);
    });
    auto* first = engine::GameObject::Create("KestroCallbackManager")->AddComponent<KestroCallbackManager>();
    // Asks for the component while one made by hand already exists. The newcomer has to give way,
    // and Instance keeps pointing to the first.
    KestroNS::KestroBase::InitCallbackManager();
    EXPECT_EQ(KestroCallbackManager::Instance(), first);
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("remove the extra copy")));
    // The extra component is looked for after a frame, which gives its removal time to take
    // effect. The search then goes through the root objects instead of trusting Instance.
    harness.Step();
    std::vector<KestroCallbackManager*> live;
    for (auto* root : engine::GameObject::SceneRoots()) {
        for (auto* component : root->GetComponents<KestroCallbackManager>()) live.push_back(component);
    }
    EXPECT_THAT(live, ElementsAre(first));
}

TEST(KestroCallbackManagerSetUpTest, ErrorsBeforeTheBridgeSingletonExistsAreNotForwarded) {
    engine::testing::Harness harness;
    quintile::test::PluginCalls plugin;
    KestroNS::KestroAndroid direct;  // makes the callback component, not the singleton
    engine::Debug::LogError("too early");
    EXPECT_THAT(plugin.Sent(), IsEmpty());
    (void)KestroNS::KestroSDK::GetInstance();
    engine::Debug::LogError("in time");
    // The exact match shows that the early error is dropped and not held back until the singleton
    // appears.
    EXPECT_THAT(plugin.Sent(), ElementsAre("reportError(ERROR: in time\n|->EndReportError)"));
}

}  // namespace
