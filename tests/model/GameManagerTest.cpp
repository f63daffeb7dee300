/*
 * Drives the game manager against a headless engine and checks what its calls leave in the scene,
 * the live model, the save files and the recorded analytics. Tests set model fields directly, call
 * the manager and read the results back. Several checks compare the live record with the one
 * loaded through JsonMgr, because some calls save at once and others leave the change in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/JsonMgr.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Culture.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "model/Binding.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/UiScene.h"

namespace {

using engine::DateTime;
using engine::GameObject;
using quintile::test::AssetFolder;
using Events = std::vector<quintile::test::RecordingAnalytics::Event>;

// Members are built in declaration order: the harness needs the folder's root, and the two
// singletons are fetched once the harness exists. The recorder comes first and so outlives the
// harness, since Analytics holds its address.
class GameManagerTest : public testing::Test {
protected:
    GameManagerTest() {
        AssetFolder::WriteText(assets.Bundle("prefab") / "SpecoialLayer.json",
                               R"({"name": "SpecoialLayer", "rect": {}})");
        manager.uiLayer = GameObject::CreateUI("UILayer", quintile::test::MakeCanvas()->GetTransform());
        Analytics::Register(&analytics);
    }

    // Counts direct children of the UI layer by object name, so a copy must carry the name written
    // in the prefab text.
    int OpenSpecialLayers() const {
        int open = 0;
        const engine::Transform* layer = manager.uiLayer->GetTransform();
        for (int i = 0; i < layer->ChildCount(); ++i) {
            if (layer->GetChild(i)->GetGameObject()->name == "SpecoialLayer") ++open;
        }
        return open;
    }

    quintile::test::RecordingAnalytics analytics;
    AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    GameManager& manager = GameManager::GetInstance();
    GameModel& model = GameModel::GetInstance();
};

// The prefab holds only a name and a rect, so there is no Image to find. Without an initialiser
// the layer still opens; with one the call must throw before the initialiser runs.
TEST_F(GameManagerTest, OnlyAnInitialiserNeedsTheScreensComponent) {
    EXPECT_NO_THROW(manager.ShowGameObject<engine::Image>("SpecoialLayer", {}));
    EXPECT_EQ(OpenSpecialLayers(), 1);
    bool initialised = false;
    EXPECT_THROW(manager.ShowGameObject<engine::Image>("SpecoialLayer", [&](engine::Image&) { initialised = true; }),
                 engine::Fault);
    EXPECT_FALSE(initialised);
}

// In step 2, 45 + 1 videos is past forty but in the wrong step, so nothing opens. In step 3, 38 +
// 1 = 39 is still short and the next video reaches 40.
TEST_F(GameManagerTest, FortiethVideoInStepThreeOpensTheSpecialPopUpOncePerRun) {
    model.GameData().videoCount = 45;
    model.specialData.step = 2;
    manager.AddVideoCount(1);
    EXPECT_EQ(OpenSpecialLayers(), 0);

    model.GameData().videoCount = 38;
    model.specialData.step = 3;
    manager.AddVideoCount(1);
    EXPECT_EQ(OpenSpecialLayers(), 0);
    manager.AddVideoCount(1);
    EXPECT_EQ(OpenSpecialLayers(), 1);
    EXPECT_EQ(JsonMgr::GetInstance().LoadData<GameDataInfo>("GameData").videoCount, 40);

    GameObject::Destroy(manager.uiLayer->GetTransform()->GetChild(0)->GetGameObject());
    // The step lets the destruction take effect, so a count of 0 afterwards means that video 41
    // opened no new layer.
    harness.Step();
    manager.AddVideoCount(1);
    EXPECT_EQ(OpenSpecialLayers(), 0) << "also not after the player closed it";
    EXPECT_TRUE(analytics.Take().empty());
}

// One call with ten videos raises the overall count from 50 to 60, but the activity's own count by
// one, with one event.
TEST_F(GameManagerTest, AfterTheCashOutRequestEachCreditCountsOneVideo) {
    model.specialData.step = 5;
    model.GameData().videoCount = 50;
    manager.AddVideoCount(10);
    EXPECT_EQ(model.GameData().videoCount, 60);
    EXPECT_EQ(model.specialData.videoCount, 1);
    EXPECT_EQ(analytics.Take(), (Events{{"vedioAfterActivity5", "Video_US"}}));
    EXPECT_EQ(OpenSpecialLayers(), 0);
    EXPECT_EQ(JsonMgr::GetInstance().LoadData<SpecialEventData>("SpecialData").videoCount, 0)
        << "saved with the activity's next save";
}

TEST_F(GameManagerTest, TimeShiftMovesOnlyRunningTimersOneDayEarlier) {
    const engine::Culture& culture = LanguageManager::GetInstance().culture;
    const DateTime end(2025, 3, 3, 14, 5, 9);
    const std::string endText = culture.Format(end);
    const std::string dayEarlier = culture.Format(end.AddDays(-1));

    // Each record is one case: running timers move, while an idle one, an unset time and
    // unreadable text must come through unchanged.
    auto& amazon = model.AmzDic();
    amazon["running"].isRedeem = true;
    amazon["running"].endTime = endText;
    amazon["idle"].endTime = endText;
    model.PaypalDic()["unset"].isRedeem = true;
    auto& shop = model.ShopDic();
    shop["otherCulture"].isRedeem = true;
    shop["otherCulture"].endTime = engine::Culture("ja-jp").Format(end);
    shop["unreadable"].isRedeem = true;
    shop["unreadable"].endTime = "soon";
    model.specialData.endTime = endText;
    engine::PlayerPrefs::SetInt("RealGiftOpen", 0);
    engine::PlayerPrefs::SetString("RealGiftEndTime", endText);

    manager.SubCDTime();
    EXPECT_EQ(amazon.At("running").endTime, dayEarlier);
    EXPECT_EQ(amazon.At("idle").endTime, endText);
    EXPECT_EQ(model.PaypalDic().At("unset").endTime, "");
    EXPECT_EQ(shop.At("otherCulture").endTime, dayEarlier) << "written back in the current culture";
    EXPECT_EQ(shop.At("unreadable").endTime, "soon");
    EXPECT_EQ(model.specialData.endTime, dayEarlier);
    EXPECT_EQ(model.GameData().redeemTime, "");
    EXPECT_EQ(engine::PlayerPrefs::GetString("RealGiftEndTime"), endText) << "the phone prize is not running";

    auto& files = JsonMgr::GetInstance();
    EXPECT_EQ(files.LoadData<SpecialEventData>("SpecialData").endTime, dayEarlier);
    using Ladder = engine::OrderedDictionary<std::string, RedeemItemInfo>;
    EXPECT_EQ(files.LoadData<Ladder>("ShopData").At("otherCulture").endTime, dayEarlier);
    EXPECT_EQ(files.LoadData<Ladder>("AmzData"), amazon);
    EXPECT_EQ(files.LoadData<GameDataInfo>("GameData"), GameDataInfo{}) << "nothing to move, nothing written";

    // With the switch at 1 and a redeem time set, both go from 3 March to 2 March. The timers
    // moved by the first call are not compared again, as they are still running.
    engine::PlayerPrefs::SetInt("RealGiftOpen", 1);
    model.GameData().redeemTime = endText;
    manager.SubCDTime();
    EXPECT_EQ(engine::PlayerPrefs::GetString("RealGiftEndTime"), dayEarlier);
    EXPECT_EQ(files.LoadData<GameDataInfo>("GameData").redeemTime, dayEarlier);
}

// The name is given at creation, before Binding is added, because the name decides which of the
// manager's targets is filled.
TEST_F(GameManagerTest, BindingRegistersTheCounterButtonsAsFlyTargetsByName) {
    auto bind = [&](const char* name) {
        GameObject* button = GameObject::CreateUI(name, manager.uiLayer->GetTransform());
        button->AddComponent<Binding>();
        return button->GetRectTransform();
    };
    engine::RectTransform* gold = bind("Gold_Btn");
    engine::RectTransform* amazon = bind("Amz_Btn");
    engine::RectTransform* paypal = bind("Paypal_Btn");
    // Bound last, so a registration that ignored the name would have replaced one of the three
    // targets.
    bind("Spin_Btn");
    EXPECT_EQ(manager.goldBtn.Get(), gold);
    EXPECT_EQ(manager.amzBtn.Get(), amazon);
    EXPECT_EQ(manager.paypalBtn.Get(), paypal);
}

}  // namespace
