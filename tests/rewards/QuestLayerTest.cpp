/*
 * Checks the task list: the rows it builds from the task records and the player's counters, what a
 * claim pays, and where the row goes afterwards. The tests mark unwanted tasks as complete before
 * opening the list, because only unfinished tasks get a row. They then click the claim button and
 * compare the balance, the saved records and the number of times the "no task ready" event was
 * sent.
 */
#include "rewards/QuestLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "rewards/GameTask.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;

class QuestLayerTest : public RewardScene {
protected:
    QuestLayerTest() {
        GameManager::GetInstance().removeAds = true;
        // Counts the event, so a test can tell a single notice from none or from repeated ones.
        EventCenter::GetInstance().AddEventListener(TASK_LITENER, engine::Delegate<>::Lambda([this] { ++lightsOff; }));
    }
    // Hands out the live records by reference; changes made here are what the list reads when it
    // opens.
    engine::OrderedDictionary<std::string, TaskInfo>& tasks() { return GameModel::GetInstance().TaskDic(); }
    void OpenList() {
        GameManager::GetInstance().ShowGameObject("QuestLayer");
        harness.Advance(0.6f);
    }
    engine::Transform& Content() { return *Find("Content")->GetTransform(); }
    engine::GameObject& Row(int index) { return *Content().GetChild(index)->GetGameObject(); }
    std::string RowText(int index, const char* child) {
        return Row(index).GetTransform()->Find(child)->GetGameObject()->GetComponent<engine::Text>()->text;
    }
    int lightsOff = 0;
};

TEST_F(QuestLayerTest, ProgressByKindReadyRowsOnTopAndGoalsByLanguage) {
    for (auto& [key, task] : tasks()) task.isComplete = task.id != 0 && task.id != 4 && task.id != 9 && task.id != 13;
    data().todayScore = 99999;  // task 0: score 1500
    data().blockNum = 150;      // task 4: 200 blocks, not yet
    data().combo3Num = 25;      // task 9: 20 removals in chains of 3
    data().maxLv = 12;          // task 13: level 7
    OpenList();
    ASSERT_EQ(Content().ChildCount(), 4);
    // The content grows by 166 for each row, which makes 664 for four.
    EXPECT_FLOAT_EQ(Content().GetGameObject()->GetRectTransform()->sizeDelta.y, 4 * 166.0f);
    // Ready rows move to the top as they are made, so they end up in reverse id order.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"reach level <color=#F0E1BA>7</color>", "12/7"},
        {"need Elimination <color=#F0E1BA>20</color> count 3 combos", "20/20"},
        {"Need get <color=#F0E1BA>1500</color> score today", "1500/1500"},
        {"destroy <color=#F0E1BA>200</color> blocks", "150/200"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RowText(i, "Hint"), expected[static_cast<std::size_t>(i)].first);
        // Levels show the real value, as in 12/7, while the other counters stop at the goal: 25
        // removals read as 20/20.
        EXPECT_EQ(RowText(i, "Pro"), expected[static_cast<std::size_t>(i)].second);
        const bool ready = i < 3;
        EXPECT_EQ(Row(i).GetTransform()->Find("Mask")->GetGameObject()->ActiveSelf(), !ready);
        EXPECT_EQ(Row(i).GetTransform()->Find("Btn")->GetGameObject()->GetComponent<engine::Button>()->interactable,
                  ready);
    }

    SetLanguage(1);
    // The row is made after the language switch and put straight into the open list. Task 9 is
    // ready, so it moves to the top and is read at index 0.
    GameManager::GetInstance().ShowGameObject<GameTask>(
        "Task", [](GameTask& row) { row.Init("9"); }, &Content());
    const auto& lines = LanguageManager::GetInstance().textDic;
    EXPECT_EQ(RowText(0, "Hint"), lines.at(49) + "20" + lines.at(50) + "3" + lines.at(51));
}

TEST_F(QuestLayerTest, LevelTaskRenewsTwoHigherPayingTheRaisedRewardUntilNineteen) {
    for (auto& [key, task] : tasks()) task.isComplete = task.id != 13;
    // Level 19 meets each goal from 7 to 19, so the task is ready again after every renewal.
    data().maxLv = 19;
    OpenList();
    std::vector<int> paid;
    for (int claim = 0; claim < 7; ++claim) {
        const float before = data().ppMoney;
        harness.Click("Btn");
        // Measured straight after the click, before the fly effect has run.
        paid.push_back(static_cast<int>(data().ppMoney - before));
        EXPECT_FLOAT_EQ(SavedGameData().ppMoney, data().ppMoney) << "on disk with the claim, before the fly-in";
        harness.Advance(2.5f);
    }
    // The goals run 7, 9, 11, 13, 15, 17, 19. The first six claims raise the reward by two before
    // paying; the seventh finds the goal at 19, raises nothing and pays 17 again.
    EXPECT_THAT(paid, ElementsAre(7, 9, 11, 13, 15, 17, 17));
    const TaskInfo saved =
        JsonMgr::GetInstance().LoadData<engine::OrderedDictionary<std::string, TaskInfo>>("TaskData").At("13");
    EXPECT_EQ(saved.target, 19);
    EXPECT_TRUE(saved.isComplete);
    EXPECT_FLOAT_EQ(SavedGameData().ppMoney, 7 + 9 + 11 + 13 + 15 + 17 + 17);
    EXPECT_TRUE(Row(0).GetTransform()->Find("Mask")->GetGameObject()->ActiveSelf()) << "claimed rows stay, covered";
    // The six renewals leave a task ready and send nothing; the last claim sends the one notice.
    EXPECT_EQ(lightsOff, 1);
}

TEST_F(QuestLayerTest, ClaimingTheLastReadyTaskTurnsTheLightOffOnceAndClaimedRowsGoToTheBottom) {
    for (auto& [key, task] : tasks()) task.isComplete = task.id > 1;
    // Both rows are ready, so the later one, with goal 8000, stands on top and is claimed first.
    data().todayScore = 9000;  // both score tasks (1500, 8000) are ready
    OpenList();
    ASSERT_EQ(Content().ChildCount(), 2);
    EXPECT_EQ(RowText(0, "Hint"), "Need get <color=#F0E1BA>8000</color> score today");
    harness.Click("Btn");
    EXPECT_EQ(lightsOff, 0) << "another task is still ready";
    EXPECT_EQ(RowText(1, "Hint"), "Need get <color=#F0E1BA>8000</color> score today") << "claimed row at the bottom";
    harness.Advance(2.5f);
    EXPECT_EQ(data().gold, 5000);
    harness.Click("Btn");
    harness.Advance(2.5f);
    EXPECT_EQ(lightsOff, 1);
    // The first claim brought 5000 gold, so the second adds 3000.
    EXPECT_EQ(SavedGameData().gold, 8000);

    harness.Click("Close_Btn");
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("QuestLayer"), 0);
    OpenList();
    // Claimed rows stay until the list closes; a fresh opening no longer builds them.
    EXPECT_EQ(Content().ChildCount(), 0);
    EXPECT_FLOAT_EQ(Content().GetGameObject()->GetRectTransform()->sizeDelta.y, 0.0f);
}

TEST_F(QuestLayerTest, TheMouseWheelScrollsTheTaskListBetweenItsEnds) {
    OpenList();
    const engine::RectTransform& list = *Content().GetGameObject()->GetRectTransform();
    const engine::Rect view = Find("Viewport")->GetRectTransform()->WorldRect();
    ASSERT_GT(list.WorldRect().height, view.height) << "more tasks than the list shows";
    harness.Scroll("List", -1);
    EXPECT_GT(list.WorldRect().Max().y, view.Max().y) << "the rows below came up";
    // A step far larger than the list shows that scrolling stops at the end and does not run past
    // it.
    harness.Scroll("List", -100);
    EXPECT_FLOAT_EQ(list.WorldRect().y, view.y) << "the last task stops at the bottom edge";
    harness.Scroll("List", 100);
    EXPECT_FLOAT_EQ(list.WorldRect().Max().y, view.Max().y) << "the first task stops at the top edge";
}

}  // namespace
