/*
 * Works through the SDK demo screen as a user would, pressing its buttons and reading the log
 * text, the height of the log area and the toast. The offline bridge answers in place of a device,
 * so a press can add the screen's own line and then lines from the ad listeners. The remaining
 * tests cover timed behaviour, with the toast's lifetime and the delayed switch reports, and the
 * usage sample, which is called directly.
 */
#include "sdk/KestroDemo/SDKDemoUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/KestroDemo/SDKDoc.h"
#include "sdk/KestroSDK.h"
#include "tests/shell/GameHarness.h"

namespace {

using KestroDemo::SDKDemoUI;
using quintile::test::GameHarness;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The demo screen on its own scene, answered by the offline bridge.
class SDKDemoUITest : public testing::Test {
protected:
    SDKDemoUITest() { game.Open("SDKDemo"); }

    engine::Text& Log() { return GameHarness::Component<engine::Text>("Log"); }
    float LogHeight() { return Log().GetGameObject()->GetRectTransform()->GetRect().height; }
    std::string Toast() {
        // An absent toast is a normal state and gives an empty string; the text component is
        // looked up after the toast has been found.
        engine::GameObject* toast = engine::GameObject::Find("Toast");
        return toast ? GameHarness::Component<engine::Text>("Text").text : "";
    }

    GameHarness game;
};

TEST_F(SDKDemoUITest, EachButtonToastsLogsAndCallsTheBridge) {
    struct Case {
        const char* button;
        const char* toast;
        std::vector<std::string> logLines;
    };
    const Case cases[] = {
        {"ShowBanner",
         "show Banner",
         {"show banner", "[BannerAdListener] onBannerShow: editor", "[BannerAdListener] onBannerClicked: editor"}},
        {"HideBanner", "hide Banner", {"hide banner", "[BannerAdListener] onBannerClose: editor"}},
        {"HasInterstitial", "True", {"HasInterstitialAd + True"}},
        {"HasVideo", "True", {"Has Video + True"}},
        {"LogEvent", "log event", {"LogEvent name: kesstro_sdk_test"}},
        {"LogEventStatus", "log status", {"LogEventStatus name: kesstro_sdk_test value: test"}},
        {"LogEventNormal",
         "log event normal",
         {R"(logEventNormal name: kesstro_sdk_test value: ${"aaa":"bbb","ccc":"ddd"})"}},
        {"ToStore", "to store", {"to store"}},
    };
    for (const Case& c : cases) {
        // Empties the log first, so the lines collected below belong to this button alone.
        game.harness.Click("ClearLog");
        game.harness.Click(c.button);
        std::vector<std::string> lines;
        std::string text = Log().text;
        // Each entry starts with a line break, so reading begins at index 1. For "\na\nb" the
        // first pass finds the break at 2 and takes "a", the second finds none and takes "b" up to
        // the end, and start = 5 then ends the loop. An empty log gives no lines.
        for (std::size_t start = 1, end; start <= text.size(); start = end + 1) {
            end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
        }
        EXPECT_EQ(lines, c.logLines) << c.button;
        EXPECT_EQ(Toast(), c.toast) << c.button;
    }
}

TEST_F(SDKDemoUITest, EveryLogLineAddsItsHeightAndClearingGoesBackToOneHundred) {
    const float before = LogHeight();
    game.harness.Click("LogEvent");
    game.harness.Click("LogEvent");
    // Compared with the height before the presses, since the opening height depends on what the
    // screen has already logged.
    EXPECT_FLOAT_EQ(LogHeight(), before + 2 * SDKDemoUI::lineHeight);
    game.harness.Click("ClearLog");
    EXPECT_FLOAT_EQ(LogHeight(), 100.0f);
    EXPECT_EQ(Log().text, "");
}

TEST_F(SDKDemoUITest, ASecondToastKeepsTheToastUpUntilOneAndAHalfSecondsAfterIt) {
    game.harness.Click("LogEvent");
    game.harness.Advance(1.0f);
    game.harness.Click("ToStore");
    // The clock is now about 2.4 seconds after the first press, past that toast's own 1.5 seconds,
    // but 1.4 after the second. The next 0.2 seconds make it 1.6, and the toast must be gone.
    game.harness.Advance(1.4f);
    EXPECT_EQ(Toast(), "to store");
    game.harness.Advance(0.2f);
    EXPECT_EQ(engine::GameObject::Find("Toast"), nullptr);
}

TEST_F(SDKDemoUITest, TheSwitchReportsReachTheLogWithTheFunnelEventsWhenOn) {
    // Long enough for both switch reports, off and then on, to arrive. The funnel events are
    // logged before the line that reports True.
    game.harness.Advance(8.5f);
    EXPECT_THAT(Log().text, HasSubstr("[Listener] onStuffTurnChanged: False\nLogEvent PpClientOpen\n"
                                      "LogEvent PpHomePageImpression\n[Listener] onStuffTurnChanged: True"));
    EXPECT_THAT(game.LinesWith("Paypal_client_open"), testing::Not(IsEmpty()));
}

TEST_F(SDKDemoUITest, TheUsageSampleCallsTheBridgeInOrder) {
    KestroDemo::SDKDoc::Doc();
    EXPECT_THAT(game.LinesWith("eventName"),
                ElementsAre("LogEvent name eventName", "LogEventStatus name: eventName value: value",
                            R"(LogEventNormal name: eventName value: {"aaa":"bbb","ccc":"ddd"})"));
}

}  // namespace
