/*
 * Checks the bridge that turns SDK operations into static calls on the Android plugin and brings
 * the plugin's answers back. A recording plugin stands on the Java side and writes down each call
 * as text, so names, arguments and order can be compared directly. Answers travel the other way as
 * engine messages to the callback object, which hands them to the functions given to Init. The
 * last test leaves the recorder out and expects the calls to throw.
 */
#include "sdk/KestroAndroid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/Messages.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaCallFault.h"
#include "engine/testing/Harness.h"
#include "sdk/KestroCallbackManager.h"
#include "tests/sdk/PluginCalls.h"

namespace {

using KestroNS::BannerADPosition;
using KestroNS::KestroAndroid;
using testing::ElementsAre;

class KestroAndroidTest : public testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse. The log lines come first
    // because the hook writes into them, and the bridge comes last so that the harness and the
    // plugin are ready when it is built.
    std::vector<std::string> lines;
    engine::testing::Harness harness;
    quintile::test::PluginCalls plugin;
    engine::Debug::HookId hook = engine::Debug::AddLogHook(
        [this](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
    KestroAndroid bridge;
};

TEST_F(KestroAndroidTest, EachOperationIsOneStaticCallWithItsArgumentsInOrder) {
    struct Case {
        std::function<void(KestroAndroid&)> operation;
        std::string call;
    };
    // The expected text pins the argument values too: topCenter goes out as 2 and bottomCenter as
    // 1, and ReportError passes on its message but not its second argument.
    const Case cases[] = {
        {[](KestroAndroid& b) { b.ShowBannerAd(BannerADPosition::topCenter); }, "showBannerAd(2)"},
        {[](KestroAndroid& b) { b.ShowBannerAd(BannerADPosition::bottomCenter); }, "showBannerAd(1)"},
        {[](KestroAndroid& b) { b.DismissBannerAd(); }, "dismissBannerAd()"},
        {[](KestroAndroid& b) { b.ShowInterstitialAd("Menu"); }, "showInterstitialAd(Menu)"},
        {[](KestroAndroid& b) { b.ShowRewardedVideoAd("Daily"); }, "showRewardedVideoAd(Daily)"},
        {[](KestroAndroid& b) { b.LogEvent("Loading"); }, "logEvent(Loading)"},
        {[](KestroAndroid& b) { b.LogEventStatus("Task", "3_US"); }, "logEventStatus(Task, 3_US)"},
        {[](KestroAndroid& b) { b.LogEventNormal("empty", {}); }, "logEventNormal(empty, {})"},
        {[](KestroAndroid& b) {
             // The keys are added as z, then a, so a container that sorts its keys would fail
             // here. The quotes in the value must come out escaped.
             KestroAndroid::Parameters parameters;
             parameters.Add("z", "last \"quoted\"");
             parameters.Add("a", "1");
             b.LogEventNormal("ordered", parameters);
         },
         R"(logEventNormal(ordered, {"z":"last \"quoted\"","a":"1"}))"},
        {[](KestroAndroid& b) { b.ReportError("boom", "EXCEPTION"); }, "reportError(boom)"},
        {[](KestroAndroid& b) { b.ToStore(); }, "toStore()"},
    };
    for (const Case& c : cases) {
        // Drops the calls recorded so far, so the single expected entry also proves that the
        // operation makes no second call.
        plugin.Clear();
        c.operation(bridge);
        EXPECT_THAT(plugin.All(), ElementsAre(c.call));
    }
}

TEST_F(KestroAndroidTest, AvailabilityQueriesAnswerWhatThePluginAnswers) {
    EXPECT_TRUE(bridge.HasRewardedVideoAd("Revive"));
    EXPECT_TRUE(bridge.HasInterstitialAd("Menu"));
    plugin.hasAds = false;
    EXPECT_FALSE(bridge.HasRewardedVideoAd("Revive"));
    EXPECT_FALSE(bridge.HasInterstitialAd("Menu"));
    // Four queries give four plugin calls: an answer is asked for again each time and not
    // remembered from the one before.
    EXPECT_THAT(plugin.All(), ElementsAre("hasRewardedVideoAd(Revive)", "hasInterstitialAd(Menu)",
                                          "hasRewardedVideoAd(Revive)", "hasInterstitialAd(Menu)"));
}

TEST_F(KestroAndroidTest, InitReportsTheVersionsThenStartsThePluginAndHearsItsAnswers) {
    std::vector<std::string> results;
    bridge.Init([&](const KestroNS::InitSuccessResult&) { results.push_back("success"); },
                [&](const KestroNS::InitFailedResult& failed) {
                    results.push_back("failed " + std::to_string(failed.code) + " " + failed.message);
                });
    EXPECT_THAT(plugin.All(),
                ElementsAre(R"(logEventNormal(tarnveil_lib_ver, {"name":"quintile_sdk_bridge","value":"1.0.8"}))",
                            R"(logEventNormal(tarnveil_lib_ver, {"name":"quintile_engine","value":")" +
                                std::string(engine::Application::Version()) + "\"})",
                            "init(1.0.8)"));
    EXPECT_THAT(lines, testing::Contains("[KestroAndroid ] _init"));
    EXPECT_TRUE(results.empty()) << "the plugin answers by message";

    // The payload holds just the text; the code 100 in the result is added on the way to the
    // callback. The success that follows is heard too, so a failure does not drop the registered
    // functions.
    engine::Messages::Send("KestroCallbackManager", "onPluginInitFailed", "no network");
    engine::Messages::Send("KestroCallbackManager", "onPluginInitSuccess", "");
    EXPECT_THAT(results, ElementsAre("failed 100 no network", "success"));
}

TEST(KestroAndroidWithoutPluginTest, EveryCallFailsToTheCallerAndInitStopsAtTheVersionReport) {
    // Declared before the harness so that it outlives it, since the log hook keeps a reference to
    // it.
    std::vector<std::string> lines;
    engine::testing::Harness harness;
    engine::Debug::AddLogHook(
        [&](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
    KestroAndroid bridge;
    // Init reports the versions first, and that call already throws, so the log line that comes
    // later in a working Init must be absent.
    EXPECT_THROW(bridge.Init({}, {}), engine::JavaCallFault);
    EXPECT_THAT(lines, testing::Not(testing::Contains("[KestroAndroid ] _init")));
    EXPECT_THROW((void)bridge.HasRewardedVideoAd("Daily"), engine::JavaCallFault);
    EXPECT_THROW(bridge.ShowBannerAd(BannerADPosition::topCenter), engine::JavaCallFault);
    EXPECT_THROW(bridge.ReportError("boom", "ERROR"), engine::JavaCallFault);
}

}  // namespace
