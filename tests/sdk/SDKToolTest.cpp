#include "sdk/SDKTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "engine/object/Messages.h"
#include "engine/testing/Harness.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/KestroAndroid.h"
#include "sdk/KestroEditor.h"
#include "sdk/KestroSDK.h"
#include "tests/sdk/PluginCalls.h"
#include "tests/support/AssetFolder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

void Send(std::string_view message, std::string_view payload = "") {
    engine::Messages::Send("KestroCallbackManager", message, payload);
}

class SDKToolTest : public testing::Test {
protected:
    SDKToolTest() {
        auto& bus = EventCenter::GetInstance();
        bus.AddEventListener(SWITCH_CHANGE, engine::Delegate<>::Lambda([this] { journal.push_back("SWITCH_CHANGE"); }));
        bus.AddEventListener(CO_BTN_ANIMATION,
                             engine::Delegate<>::Lambda([this] { journal.push_back("CO_BTN_ANIMATION"); }));
    }

    /// A reward action that notes how many videos were counted when it ran.
    std::function<void()> Payout() {
        return [this] { journal.push_back("payout after " + std::to_string(model.GameData().videoCount)); };
    }

    std::vector<std::string> journal;
    engine::testing::Harness harness;
    quintile::test::PluginCalls plugin;
    GameManager& manager = GameManager::GetInstance();
    GameModel& model = GameModel::GetInstance();
    SDKTool& tool = SDKTool::GetInstance();
};

TEST_F(SDKToolTest, ClosedVideoPaysOnlyAfterItsRewardAndAgainOnASecondClose) {
    tool.SDKInit();
    struct Case {
        std::vector<const char*> messages;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {{"onRewardedVideoAdPlayStart", "onRewardedVideoAdPlayClicked", "onReward", "onRewardedVideoAdClosed"},
         {"payout after 1"}},
        {{"onRewardedVideoAdPlayStart", "onRewardedVideoAdClosed"}, {}},
        {{"onRewardedVideoAdPlayStart", "onReward", "onRewardedVideoAdClosed", "onRewardedVideoAdClosed"},
         {"payout after 1", "payout after 2"}},
        {{"onReward", "onRewardedVideoAdClosed", "onRewardedVideoAdPlayStart", "onRewardedVideoAdClosed"},
         {"payout after 1"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        model.GameData().videoCount = 0;
        tool.isReward = false;
        tool.videoCallback = Payout();
        for (const char* message : c.messages) Send(message, "Daily");
        EXPECT_EQ(journal, c.journal) << c.messages.size() << " messages";
    }
}

TEST_F(SDKToolTest, RewardedCloseAtStepFiveFlagsTheCashOutButtonWhateverTheSwitch) {
    tool.SDKInit();
    model.specialData.step = 5;
    tool.videoCallback = Payout();
    for (const char* message : {"onRewardedVideoAdPlayStart", "onReward", "onRewardedVideoAdClosed"}) Send(message);
    EXPECT_EQ(manager.switchState, -1);
    EXPECT_THAT(journal, ElementsAre("payout after 1", "CO_BTN_ANIMATION"));
}

TEST_F(SDKToolTest, AdFreeModeCreditsAtOnceWithoutThePlugin) {
    tool.SDKInit();  // a bridge call would now pay a second time
    manager.removeAds = true;
    plugin.hasAds = false;
    for (const char* placement : {"Daily", "AddSpinNum", "Revive", "Tips", "Task", "GiftBox", "PopUpGift", "Tools"}) {
        EXPECT_TRUE(tool.HasVideo(placement)) << placement;
    }
    struct Case {
        int switchState;
        int step;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {1, 5, {"payout after 1", "CO_BTN_ANIMATION"}},
        {-1, 5, {"payout after 1"}},
        {0, 5, {"payout after 1"}},
        {1, 3, {"payout after 1"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        model.GameData().videoCount = 0;
        manager.switchState = c.switchState;
        model.specialData.step = c.step;
        tool.ShowVideo(Payout(), "Daily");
        EXPECT_EQ(journal, c.journal) << "switch " << c.switchState << ", step " << c.step;
    }
    EXPECT_THAT(plugin.All(), Not(Contains(HasSubstr("RewardedVideoAd"))));
}

TEST_F(SDKToolTest, PayoutThatStartsTheNextVideoFinishesAndTheNextOnePaysToo) {
    manager.removeAds = true;
    const std::string owned = "first payout";  // captured by value: freed if the running action were replaced
    tool.ShowVideo(
        [this, owned] {
            tool.ShowVideo(Payout(), "Daily");
            journal.push_back(owned);
        },
        "Daily");
    EXPECT_THAT(journal, ElementsAre("payout after 2", "first payout"));
}

TEST_F(SDKToolTest, WithoutAdFreeModeAvailabilityIsTheBridgesAndAVideoNeedsAnAction) {
    plugin.hasAds = false;
    const bool offline = std::is_base_of_v<KestroNS::KestroEditor, KestroNS::KestroSDK>;
    EXPECT_EQ(tool.HasVideo("Revive"), offline) << "the offline bridge always has one";
    EXPECT_THROW(tool.ShowVideo({}, "Revive"), engine::Fault);
}

TEST_F(SDKToolTest, GateLetsOnlyLoadingThroughUntilTheSwitchIsOn) {
    struct Case {
        int switchState;
        std::string name;
        std::string status;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {-1, "Loading", "x", {"logEventStatus(Loading, x)"}},
        {-1, "Loading", "", {"logEvent(Loading)"}},
        {-1, "loading", "x", {}},
        {0, "Task", "3_US", {}},
        {1, "Task", "", {"logEvent(Task)"}},
        {1, "Task", " ", {"logEventStatus(Task,  )"}},
        {1, "Task", "3_US", {"logEventStatus(Task, 3_US)"}},
    };
    for (const Case& c : cases) {
        plugin.Clear();
        manager.switchState = c.switchState;
        tool.UMEvent(c.name, c.status);
        EXPECT_EQ(plugin.Sent(), c.sent) << c.name << " '" << c.status << "' at " << c.switchState;
    }
}

TEST_F(SDKToolTest, PlayerDataAnalyticsGoThroughTheGate) {
    model.specialData.step = 5;
    manager.removeAds = true;
    tool.ShowVideo([] {}, "Daily");
    EXPECT_THAT(plugin.Sent(), IsEmpty()) << "dropped while the switch is not on";
    manager.switchState = 1;
    tool.ShowVideo([] {}, "Daily");
    EXPECT_THAT(plugin.Sent(), ElementsAre("logEventStatus(vedioAfterActivity5, Video" +
                                           LanguageManager::GetInstance().countryTag + ")"));
}

TEST_F(SDKToolTest, OnOnOffRaisesTheSwitchOnceAndOpensTheClientTwice) {
    tool.SDKInit();
    plugin.Clear();
    for (const char* payload : {"true", "true", "false"}) Send("onStuffTurnChanged", payload);
    EXPECT_EQ(manager.switchState, 1);
    EXPECT_THAT(journal, ElementsAre("SWITCH_CHANGE"));
    EXPECT_THAT(plugin.Sent(), ElementsAre("logEvent(Paypal_client_open)", "logEvent(Paypal_homepage)",
                                           "logEventStatus(PayPal_turn_on, 1)", "logEvent(Paypal_client_open)",
                                           "logEventStatus(PayPal_turn_on, 1)", "logEventStatus(PayPal_turn_on, 0)"));
}

TEST_F(SDKToolTest, ReportOfOnAfterTheLoadingWaitGaveUpStillTurnsTheSwitchOn) {
    tool.SDKInit();
    manager.switchState = 0;
    Send("onStuffTurnChanged", "true");
    EXPECT_EQ(manager.switchState, 1);
    EXPECT_THAT(journal, ElementsAre("SWITCH_CHANGE"));
}

TEST_F(SDKToolTest, RewardPageImpressionBypassesTheGate) {
    tool.PpRewardPageImpression();
    EXPECT_THAT(plugin.Sent(), ElementsAre("logEvent(PayPal_impression)"));
}

TEST(SDKToolListenersTest, InterstitialPausesTheMusicWhileItShows) {
    quintile::test::AssetFolder assets;
    quintile::test::AssetFolder::WriteWav(assets.Bundle("audio") / "bgm_MainScene.wav", 8000, 1, 16, 4.0);
    engine::testing::Harness harness{assets.Root()};
    auto& audio = AudioManager::GetInstance();
    audio.PlayMusic("bgm_MainScene");
    KestroNS::KestroSDK::GetInstance().SetInterstitialAdListener(std::make_unique<SDKTool::InterstitialAdListener>());
    Send("onInterstitialAdShow", "Menu");
    EXPECT_TRUE(audio.isPause);
    Send("onInterstitialAdClose", "Menu");
    EXPECT_FALSE(audio.isPause);
    EXPECT_TRUE(audio.bgMusic->IsPlaying());
}

// The plugin build: the plugin answers by message, and a report held before the listener is handed over.
class SDKToolPluginTest : public SDKToolTest {
protected:
    void SetUp() override {
        if (!std::is_base_of_v<KestroNS::KestroAndroid, KestroNS::KestroSDK>) GTEST_SKIP() << "offline build";
    }
};

TEST_F(SDKToolPluginTest, ReportBeforeInitIsHandedToTheListenerAndInitWaitsForThePlugin) {
    (void)KestroNS::KestroSDK::GetInstance();
    Send("onStuffTurnChanged", "true");
    tool.SDKInit();
    EXPECT_EQ(manager.switchState, 1);
    EXPECT_THAT(journal, ElementsAre("SWITCH_CHANGE"));

    EXPECT_FALSE(tool.isInitSuccess);
    Send("onPluginInitFailed", "no network");
    EXPECT_FALSE(tool.isInitSuccess);
    Send("onPluginInitSuccess");
    EXPECT_TRUE(tool.isInitSuccess);
    plugin.Clear();
    tool.SDKInit();
    EXPECT_THAT(plugin.All(), IsEmpty());
}

// The game as it runs on the desktop: the offline bridge answers everything itself.
class SDKToolOfflineTest : public SDKToolTest {
protected:
    void SetUp() override {
        if (!std::is_base_of_v<KestroNS::KestroEditor, KestroNS::KestroSDK>) GTEST_SKIP() << "plugin build";
    }
};

TEST_F(SDKToolOfflineTest, InitOnceThenEveryVideoPaysBeforeShowVideoReturns) {
    tool.SDKInit();
    EXPECT_TRUE(tool.isInitSuccess);
    plugin.Clear();
    tool.SDKInit();
    EXPECT_THAT(plugin.Sent(), IsEmpty()) << "no second init and version report";

    EXPECT_TRUE(tool.HasVideo("Tools"));
    tool.ShowVideo(Payout(), "Tools");
    EXPECT_THAT(journal, ElementsAre("payout after 1"));
}

TEST_F(SDKToolOfflineTest, SwitchTurnsOnAtEightSecondsAndTheOffReportChangesNothing) {
    tool.SDKInit();
    harness.Advance(2.0f);
    EXPECT_EQ(manager.switchState, -1);
    EXPECT_THAT(journal, IsEmpty());
    manager.switchState = 0;  // the loading screen gave up waiting
    harness.Advance(6.1f);
    EXPECT_EQ(manager.switchState, 1);
    EXPECT_THAT(journal, ElementsAre("SWITCH_CHANGE"));
}

}  // namespace
