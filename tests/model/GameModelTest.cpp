/*
 * Checks how the model's records come into being, are saved and are announced. Tests put files
 * into the asset or data folder first, then call Init, and compare the live records with what is
 * on disk. Saves go through a queue, so raw file reads and folder listings drain it beforehand.
 * The later tests cover the events a save raises and the balance milestones it reports to
 * analytics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/EventCenter.h"
#include "core/JsonMgr.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveQueue.h"
#include "engine/testing/Harness.h"
#include "model/GameModel.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

using quintile::test::AssetFolder;
using Events = std::vector<quintile::test::RecordingAnalytics::Event>;

// The constructor leaves Init to each test, so that a test can first place the files Init is to
// read. The harness is declared after the folder whose root it takes and before the model fetched
// from the running engine.
class GameModelTest : public testing::Test {
protected:
    GameModelTest() { Analytics::Register(&analytics); }

    // Names the record files on disk. Without the drain a queued save could be missed. The
    // preference store is left out because it is not a record, and a file set aside as
    // "GameData.json.bad" does not match the ending.
    static std::set<std::string> SaveFiles() {
        engine::SaveQueue::Current().Drain();
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::PersistentDataPath())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".json") && name != "PlayerPrefs.json") names.insert(name);
        }
        return names;
    }

    quintile::test::RecordingAnalytics analytics;
    AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    GameModel& model = GameModel::GetInstance();
};

TEST_F(GameModelTest, FreshInstallSeedsInMemoryAndWritesOnlyToolsAndTickerNames) {
    // The names are separated by the full-width comma. Two in a row give an empty name between
    // them, which is kept, so the list has three entries.
    AssetFolder::WriteText(assets.Bundle("config") / "Email.txt", "jo***@gmail.com，，ma***@yahoo.com");
    model.Init();

    EXPECT_EQ(SaveFiles(), (std::set<std::string>{"EmailAddress.json", "ItemData.json"}));
    EXPECT_EQ(model.emailList, (std::vector<std::string>{"jo***@gmail.com", "", "ma***@yahoo.com"}));
    const auto tools = JsonMgr::GetInstance().LoadData<engine::OrderedDictionary<std::string, ItemInfo>>("ItemData");
    EXPECT_EQ(tools.Keys(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(tools.At("3"), ItemInfo(3, 3));

    ASSERT_EQ(model.TaskDic().Count(), 14u);
    // Keys come back in the order they were added. Sorted as text, "9" would be last instead of
    // "13".
    EXPECT_EQ(model.TaskDic().Keys().back(), "13");
    EXPECT_EQ(model.TaskDic().At("0"), TaskInfo(0, 1500, 0, 0, 3000));
    EXPECT_EQ(model.TaskDic().At("9"), TaskInfo(9, 20, 2, 1, 5));
    EXPECT_EQ(model.TaskDic().At("13"), TaskInfo(13, 7, 3, 1, 5));
    EXPECT_EQ(model.AmzDic().Keys(), (std::vector<std::string>{"AmzBtn_1", "AmzBtn_2", "AmzBtn_3"}));
    EXPECT_EQ(model.AmzDic().At("AmzBtn_3"), RedeemItemInfo(2, "Amazon", 1000, 0));
    EXPECT_EQ(model.PaypalDic().Keys(), (std::vector<std::string>{"PPBtn_1", "PPBtn_2", "PPBtn_3", "Specoial"}));
    EXPECT_EQ(model.PaypalDic().At("Specoial"), RedeemItemInfo(3, "Paypal", 1000, 0));
    EXPECT_TRUE(model.ShopDic().Empty());
    EXPECT_EQ(model.Row(), 5);
    EXPECT_EQ(model.Col(), 5);
}

// The gold of 99 was never saved, so it survives only if the second Init does not load the record
// again. The order list must also hold its two keys once each, not twice after two calls.
TEST_F(GameModelTest, SecondInitKeepsTheLiveRecords) {
    engine::File::WriteAllText(engine::Paths::PersistentDataPath() / "OrderData.json",
                               R"({"PPBtn_1": {"num": 300}, "Specoial": {"num": 1000}})");
    model.Init();
    model.GameData().gold = 99;
    model.Init();
    EXPECT_EQ(model.GameData().gold, 99);
    EXPECT_EQ(model.orderList, (std::vector<std::string>{"PPBtn_1", "Specoial"}));
}

// The file has only tool "2", with 7 left. Init fills in "1" and "3" with 3 each and leaves the 7
// alone.
TEST_F(GameModelTest, ToolFileMissingSomeToolsGetsOnlyTheMissingOnes) {
    engine::File::WriteAllText(engine::Paths::PersistentDataPath() / "ItemData.json", R"({"2": {"id": 2, "num": 7}})");
    model.Init();
    EXPECT_EQ(model.ItemDic().At("2").num, 7);
    EXPECT_EQ(model.ItemDic().At("1"), ItemInfo(1, 3));
    EXPECT_EQ(model.ItemDic().At("3"), ItemInfo(3, 3));
}

TEST_F(GameModelTest, TickerNamesThatAreNotUtf8AreSavedRepairedWithAWarning) {
    // The literal is split because a hex escape takes every hex digit that follows: "\xFFb" would
    // be read as one escape. The lone FF byte is not UTF-8 and is saved as U+FFFD, the bytes EF BF
    // BD.
    AssetFolder::WriteText(assets.Bundle("config") / "Email.txt",
                           "a\xFF"
                           "b");
    quintile::test::LogRecorder log;
    EXPECT_NO_THROW(model.Init());
    engine::SaveQueue::Current().Drain();
    EXPECT_EQ(engine::File::ReadAllText(engine::Paths::PersistentDataPath() / "EmailAddress.json"),
              "[\"a\xEF\xBF\xBD"
              "b\"]");
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("EmailAddress")));
}

TEST_F(GameModelTest, RecordWhoseBadFileCannotBeKeptAsideTakesDefaultsAndTheOthersStillLoad) {
    const std::filesystem::path folder = engine::Paths::PersistentDataPath();
    engine::File::WriteAllText(folder / "GameData.json", R"({"gold": 12)");
    // The link points to itself, so following it fails and the broken GameData.json cannot be kept
    // under that name.
    std::filesystem::create_symlink("GameData.json.bad", folder / "GameData.json.bad");
    engine::File::WriteAllText(folder / "SpinData.json", R"({"spinNum": 2})");
    engine::File::WriteAllText(folder / "AwardsData.json", R"({"videoNum": 3})");

    EXPECT_NO_THROW(model.Init());
    EXPECT_EQ(model.GameData(), GameDataInfo{});
    EXPECT_EQ(model.spinInfo.spinNum, 2);
    EXPECT_EQ(model.awardsData.videoNum, 3) << "the last record loads too";
    EXPECT_EQ(model.TaskDic().Count(), 14u);

    // A save of the refused record must leave the truncated text on disk as it was, while the spin
    // record, which loaded, saves as usual.
    model.GameData().gold = 50;
    model.SaveGameData();
    model.SaveSpinData();
    engine::SaveQueue::Current().Drain();
    EXPECT_EQ(engine::File::ReadAllText(folder / "GameData.json"), R"({"gold": 12)") << "not saved over";
    EXPECT_EQ(JsonMgr::GetInstance().LoadData<SpinInfo>("SpinData").spinNum, 2);
}

TEST_F(GameModelTest, MissingTickerNamesLeaveTheListEmpty) {
    model.Init();
    EXPECT_TRUE(model.emailList.empty());
    EXPECT_EQ(SaveFiles(), std::set<std::string>{"ItemData.json"});
}

// Compares addresses, not values, so an event that passes an equal copy fails, and one that is not
// raised leaves the pointer null. The listener is removed before returning because it captures a
// local variable.
template <class T>
void ExpectRaisesWithLiveRecord(EventType type, T& live, const std::function<void()>& operation) {
    const T* payload = nullptr;
    const auto listener = engine::Delegate<T&>::Lambda([&](T& record) { payload = &record; });
    EventCenter::GetInstance().AddEventListener<T&>(type, listener);
    operation();
    EventCenter::GetInstance().RemoveEventListener<T&>(type, listener);
    EXPECT_EQ(payload, &live) << "event " << static_cast<int>(type);
}

TEST_F(GameModelTest, SavesAndRaisesPassTheLiveRecordToTheirEvents) {
    model.Init();
    GameModel& m = model;
    ExpectRaisesWithLiveRecord(UPDATE_GAMEDATA, m.GameData(), [&] { m.SaveGameData(); });
    ExpectRaisesWithLiveRecord(UPDATE_SPIN, m.spinInfo, [&] { m.SaveSpinData(); });
    ExpectRaisesWithLiveRecord(UPDATE_ITEM, m.ItemDic(), [&] { m.SaveItemData(); });
    ExpectRaisesWithLiveRecord(UPDATE_TASK, m.TaskDic(), [&] { m.SaveTaskData(); });
    ExpectRaisesWithLiveRecord(UPDATE_REDEEM_AMZ, m.AmzDic(), [&] { m.SaveAmzData(); });
    ExpectRaisesWithLiveRecord(UPDATE_REDEEM_PP, m.PaypalDic(), [&] { m.SavePaypalData(); });
    ExpectRaisesWithLiveRecord(UPDATE_SPECIAL_DATA, m.specialData, [&] { m.SaveSpecialData(); });
    ExpectRaisesWithLiveRecord(UPDATE_AWARDS_DATA, m.awardsData, [&] { m.SaveAwardsData(); });
    // The order record is only announced here, so it has no entry in the file list below.
    ExpectRaisesWithLiveRecord(UPDATE_ORDER, m.OrderDic(), [&] { m.UpdateOrderInfo(); });
    for (const char* file :
         {"GameData", "SpinData", "ItemData", "TaskData", "AmzData", "PaypalData", "SpecialData", "AwardsData"}) {
        EXPECT_TRUE(SaveFiles().contains(std::string(file) + ".json")) << file;
    }

    int raised = 0;
    EventCenter::GetInstance().AddEventListener<GameDataInfo&>(
        UPDATE_GAMEDATA, engine::Delegate<GameDataInfo&>::Lambda([&](GameDataInfo&) { ++raised; }));
    // With the file gone, a write by the update would show up as a new one.
    std::filesystem::remove(engine::Paths::PersistentDataPath() / "GameData.json");
    m.UpdateGameInfo();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(SaveFiles().contains("GameData.json")) << "raising writes nothing";
}

// A save sends at most one milestone per balance, the lowest not yet sent. With 600 on the Amazon
// side, four saves send 300, 400, 480 and 500 in turn, and the fifth sends nothing. The balances
// advance independently within the same save.
TEST_F(GameModelTest, EachSaveSendsTheLowestUnsentMilestoneOfEachBalance) {
    model.Init();
    model.GameData().amzMoney = 600.0f;
    model.GameData().ppMoney = 1000.0f;
    const Events expected[] = {
        {{"Amazon_Numer", "300_US"}, {"PayPal_Numer", "500_US"}},
        {{"Amazon_Numer", "400_US"}, {"PayPal_Numer", "800_US"}},
        {{"Amazon_Numer", "480_US"}, {"PayPal_Numer", "950_US"}},
        {{"Amazon_Numer", "500_US"}, {"PayPal_Numer", "1000_US"}},
        {},
    };
    for (const Events& sent : expected) {
        model.SaveGameData();
        EXPECT_EQ(analytics.Take(), sent);
    }
    // The flags are what stops a milestone from being sent twice, so they have to reach the disk
    // too.
    const UMEvent saved = JsonMgr::GetInstance().LoadData<UMEvent>("UMEvent");
    EXPECT_TRUE(saved.amz500 && saved.pp1000) << "flags are saved with each milestone";
}

// The Amazon balance stays below its first milestone, so only the PayPal one can appear: nothing
// at 499.99, one event at 500.
TEST_F(GameModelTest, AMilestoneCountsFromExactlyItsThreshold) {
    model.Init();
    model.GameData().ppMoney = 499.99f;
    model.SaveGameData();
    EXPECT_TRUE(analytics.Take().empty());
    model.GameData().ppMoney = 500.0f;
    model.SaveGameData();
    EXPECT_EQ(analytics.Take(), (Events{{"PayPal_Numer", "500_US"}}));
}

}  // namespace
