#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rewards/GameTask.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;

class VideoOfferTest : public RewardScene {};

TEST_F(VideoOfferTest, AVideoThatIsNotReadyShowsTheLoadingToastAndPaysNothing) {
    if (OfflineBridge()) GTEST_SKIP() << "the offline bridge always has a video";
    plugin.hasAds = false;
    struct Case {
        const char* screen;
        const char* button;
        float openSeconds;
        const char* toast;
    };
    const Case cases[] = {
        {"DailyLayer", "Get_Btn", 0.6f, "Video is loading,Please wait"},
        {"AddSpinNumLayer", "Get_Btn", 0.6f, "Video is loading,Please wait"},
        {"GiftBox", "Button_1", 3.6f, "video is loading,Please wait"},
        {"QuestLayer", "Btn", 0.6f, "video is loading,Please wait"},
    };
    GameModel::GetInstance().TaskDic().At("0").target = 0;  // one ready task to claim
    GameModel::GetInstance().spinInfo.spinNum = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const GameDataInfo before = data();
        GameManager::GetInstance().ShowGameObject(c.screen);
        harness.Advance(c.openSeconds);
        harness.Click(c.button);
        EXPECT_THAT(Toasts(), ElementsAre(c.toast));
        harness.Advance(3.0f);
        EXPECT_EQ(data(), before);
        EXPECT_EQ(GameModel::GetInstance().spinInfo.spinNum, 0);
        EXPECT_FALSE(GameModel::GetInstance().TaskDic().At("0").isComplete);
        EXPECT_EQ(OpenCount("GetAnimation"), 0);
        for (const auto& child : layer->Children()) engine::Object::Destroy(child.get());
        harness.Step();
    }
}

}  // namespace
