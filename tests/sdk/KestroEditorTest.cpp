#include "sdk/KestroEditor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Application.h"
#include "engine/testing/Harness.h"
#include "sdk/KestroCallbackManager.h"
#include "tests/sdk/ListenerJournal.h"

namespace {

using KestroNS::BannerADPosition;
using KestroNS::KestroCallbackManager;
using KestroNS::KestroEditor;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = quintile::test::ListenerJournal;

class KestroEditorTest : public testing::Test {
protected:
    void SetUp() override { lines.clear(); }  // making the bridge logged its set-up
    void RegisterAdListeners() {
        editor.SetBannerAdListener(std::make_unique<Journal>(calls));
        editor.SetInterstitialAdListener(std::make_unique<Journal>(calls));
        editor.SetRewardedVideoAdListener(std::make_unique<Journal>(calls));
    }
    void RegisterClient() { editor.SetClientListener(std::make_unique<Journal>(calls)); }

    std::vector<std::string> calls;
    std::vector<std::string> lines;
    engine::testing::Harness harness;
    engine::Debug::HookId hook =
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            lines.push_back(type == engine::LogType::Log ? message : "not plain: " + message);
        });
    KestroEditor editor;
};

TEST_F(KestroEditorTest, AdOperationsLogAndAnswerThroughTheListenersAtOnceInOrder) {
    struct Case {
        std::function<void(KestroEditor&)> operation;
        std::vector<std::string> lines;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {[](KestroEditor& e) { e.ShowBannerAd(BannerADPosition::topCenter); },
         {"ShowBannerAd"},
         {"onBannerShow editor", "onBannerClicked editor"}},
        {[](KestroEditor& e) { e.DismissBannerAd(); }, {}, {"onBannerClose editor"}},
        {[](KestroEditor& e) { e.ShowInterstitialAd("Menu"); },
         {"ShowInterstitialAd"},
         {"onInterstitialAdShow Menu", "onInterstitialAdClicked Menu", "onInterstitialAdClose Menu"}},
        {[](KestroEditor& e) { e.ShowRewardedVideoAd("Daily"); },
         {"ShowRewardVideoAd"},
         {"onRewardedVideoAdPlayStart Daily", "onRewardedVideoAdPlayClicked Daily", "onReward Daily",
          "onRewardedVideoAdClosed Daily"}},
    };
    for (const bool withListeners : {false, true}) {
        if (withListeners) RegisterAdListeners();
        for (const Case& c : cases) {
            calls.clear();
            lines.clear();
            c.operation(editor);
            EXPECT_EQ(lines, c.lines);
            EXPECT_EQ(calls, withListeners ? c.calls : std::vector<std::string>{});
        }
    }
    EXPECT_TRUE(editor.HasRewardedVideoAd("Revive"));
    EXPECT_TRUE(editor.HasInterstitialAd("Menu"));
}

TEST_F(KestroEditorTest, AnalyticsErrorsAndStorePageAreOnlyLogged) {
    KestroEditor::Parameters parameters;
    parameters.Add("level", "7");
    parameters.Add("kind", "Paypal");
    editor.LogEvent("Loading");
    editor.LogEventStatus("Task", "3_US");
    editor.LogEventNormal("empty", {});
    editor.LogEventNormal("Gift", parameters);
    editor.ReportError("boom", "ERROR");
    editor.ToStore();
    EXPECT_THAT(lines, ElementsAre("LogEvent name Loading", "LogEventStatus name: Task value: 3_US",
                                   "LogEventNormal name: empty value: {}",
                                   R"(LogEventNormal name: Gift value: {"level":"7","kind":"Paypal"})",
                                   "ReportError msg: boom title: ERROR", "toStore"));
}

TEST_F(KestroEditorTest, InitSucceedsAtOnceAndReportsTheSwitchOffAtOneAndAHalfAndOnAtEightSeconds) {
    std::vector<std::string> results;
    editor.Init([&](const KestroNS::InitSuccessResult&) { results.push_back("success"); },
                [&](const KestroNS::InitFailedResult&) { results.push_back("failed"); });
    RegisterClient();
    EXPECT_THAT(results, ElementsAre("success"));
    EXPECT_FALSE(KestroCallbackManager::State().initSuccessResultDelegate) << "not stored";
    EXPECT_THAT(
        lines,
        ElementsAre(R"(LogEventNormal name: tarnveil_lib_ver value: {"name":"quintile_sdk_bridge","value":"1.0.8"})",
                    R"(LogEventNormal name: tarnveil_lib_ver value: {"name":"quintile_engine","value":")" +
                        std::string(engine::Application::Version()) + "\"}"));

    lines.clear();
    harness.Advance(1.45f);
    EXPECT_THAT(calls, IsEmpty());
    harness.Advance(0.1f);
    EXPECT_THAT(calls, ElementsAre("onStuffTurnChanged false"));
    harness.Advance(6.4f);
    EXPECT_THAT(calls, ElementsAre("onStuffTurnChanged false"));
    harness.Advance(0.1f);
    EXPECT_THAT(calls, ElementsAre("onStuffTurnChanged false", "onStuffTurnChanged true"));
    EXPECT_THAT(lines, IsEmpty()) << "timer reports are not logged and send no switch event";
    EXPECT_FALSE(KestroCallbackManager::State().clientData.isPending);
}

TEST_F(KestroEditorTest, AClientListenerRegisteredAfterTheTimersHearsNothing) {
    editor.Init({}, {});
    harness.Advance(9.0f);
    RegisterClient();
    harness.Advance(9.0f);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(KestroEditorTest, APendingSwitchReportIsNotReplayedToTheListener) {
    auto& cache = KestroCallbackManager::State().clientData;
    cache.switchOn = true;
    cache.isPending = true;
    RegisterClient();
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
