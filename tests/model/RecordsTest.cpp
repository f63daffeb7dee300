/*
 * Pins the JSON form of the saved records and how GameModel reads them back. The first two tests
 * work in memory: default records are dumped to text, and constructors are checked argument by
 * argument. The others go through disk: a test plants or saves JSON in the persistent data folder,
 * restarts the harness and lets GameModel load it. Saves pass through a queue, so the fixture
 * drains it before it reads a file.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/JsonMgr.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveQueue.h"
#include "engine/runtime/JsonMapper.h"
#include "engine/testing/Harness.h"
#include "model/GameModel.h"

namespace {

// Dumps a freshly built T, so the text shows the defaults a new record starts with as well as its
// member names and their order.
template <class T>
std::string DefaultJson() {
    return engine::json::ToJson(T{}).dump();
}

TEST(RecordsTest, DefaultRecordsWriteEveryFieldInDeclarationOrder) {
    // Whole strings are compared, so a renamed, added or moved member fails here, and so does a
    // changed default. Not every default is zero: hp starts at 5, and a redeem entry starts with
    // index and num at -100.
    const std::pair<std::string, std::string> cases[] = {
        {DefaultJson<GameDataInfo>(),
         R"({"isGuide":true,"isFirstGame":true,"ppMoney":0.0,"amzMoney":0.0,"gold":0,"score":0,"hp":5,)"
         R"("videoCount":0,"dailyDay":0,"maxLv":5,"ppAccount":"","amzAccount":"","puzzleNum":0.0,"dailyIndex":0,)"
         R"("cashOutDay":0,"redeemTime":"","userCode":"","boxVideoNum":0,"ppGiftNum":0,"amzGiftNum":0,)"
         R"("showRateUS":true,"todayScore":0,"lastDay":0,"blockNum":0,"combo3Num":0,"combo5Num":0,)"
         R"("dailyDate":""})"},
        {DefaultJson<SpinInfo>(), R"({"spinNum":5,"endTime":"","spare1":0,"spare2":0,"spare3":0,"spare4":0})"},
        {DefaultJson<ItemInfo>(), R"({"id":0,"num":0})"},
        {DefaultJson<UMEvent>(),
         R"({"loading":false,"isOpen":false,"stay30s":false,"activity1First":false,"activity1Confirm":false,)"
         R"("activity2Stay":false,"guide":false,"firstMove":false,"lv7":false,"lv9":false,"lv11":false,)"
         R"("lv13":false,"lv15":false,"lv18":false,"pp500":false,"pp800":false,"pp950":false,"pp1000":false,)"
         R"("amz300":false,"amz400":false,"amz480":false,"amz500":false,"activity3Show":false,)"
         R"("activity3Close":false,"activity3Video":false,"activity4":false,"activity5":false})"},
        {DefaultJson<TaskInfo>(),
         R"({"id":0,"target":0,"kind":0,"rewardType":0,"reward":0,"isComplete":false,"combo":0})"},
        {DefaultJson<RedeemItemInfo>(),
         R"({"index":-100,"type":"","isRedeem":false,"videoMark":0,"rate":0.0,"startTime":"","endTime":"",)"
         R"("num":-100,"queueNum":0,"status":"","day":0,"spare":0})"},
        {DefaultJson<OrderInfo>(), R"({"num":0,"type":"","time":"","status":""})"},
        {DefaultJson<ElementData>(), R"({"x":0,"y":0,"lv":0,"giftTag":false})"},
        {DefaultJson<SpecialEventData>(),
         R"({"endTime":"","isConfirm":false,"isReach":false,"step":1,"num":1000,"videoCount":0})"},
        {DefaultJson<SpecialAwardsData>(), R"({"freeTime":"","videoTime":"","videoNum":10})"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(RecordsTest, ConstructorsTakeTheirArgumentsInTheirOwnOrder) {
    // The arguments run time, type, num, status, while the JSON order is num, type, time, status.
    // Three of them are strings, so swapping two would still compile; the distinct values bring
    // such a swap to light.
    const OrderInfo order("3/3/2025 2:05:09 PM", "Paypal", 300, "Under Review");
    EXPECT_EQ(order.num, 300);
    EXPECT_EQ(order.type, "Paypal");
    EXPECT_EQ(order.time, "3/3/2025 2:05:09 PM");
    EXPECT_EQ(order.status, "Under Review");

    const RedeemItemInfo entry(3, "Paypal", 1000, 0);
    EXPECT_EQ(entry.index, 3);
    EXPECT_EQ(entry.num, 1000);
    EXPECT_EQ(entry.queueNum, 0);
    EXPECT_TRUE(entry.status.empty());

    // combo is not passed in but worked out by the constructor: 9, 20, 2, 1, 5 gives 3 and 10, 50,
    // 2, 1, 8 gives 5.
    EXPECT_EQ(TaskInfo(9, 20, 2, 1, 5).combo, 3);
    EXPECT_EQ(TaskInfo(10, 50, 2, 1, 8).combo, 5);
    EXPECT_FALSE(TaskInfo(9, 20, 2, 1, 5).isComplete);
}

// Gives each test raw access to the save files by bare name, without the .json ending, and a way
// to start the game again on what they hold. gtest builds a new fixture for each test, so no
// harness is shared between them.
class SaveFileTest : public testing::Test {
protected:
    // Goes round the model and its queue, so a test can plant text such as an unknown member or a
    // null. Follow it with Restart, which is where the model reads the file.
    static void Write(const std::string& file, const std::string& text) {
        engine::File::WriteAllText(engine::Paths::PersistentDataPath() / (file + ".json"), text);
    }
    // The drain has to come first: a save still in the queue would leave the old text, or no file,
    // to be read.
    static std::string Read(const std::string& file) {
        engine::SaveQueue::Current().Drain();
        return engine::File::ReadAllText(engine::Paths::PersistentDataPath() / (file + ".json"));
    }
    // The instance is fetched after the harness restart and then loaded by Init. Use the returned
    // reference from here on, not one taken before the call.
    GameModel& Restart() {
        harness.Restart();
        GameModel& model = GameModel::GetInstance();
        model.Init();
        return model;
    }

    engine::testing::Harness harness;
};

TEST_F(SaveFileTest, MissingMembersKeepDefaultsUnknownOnesAreDroppedAndIntegersReadAsFloats) {
    Write("GameData", R"({"gold": 7, "ppMoney": 12, "retired": "x"})");
    GameModel& model = Restart();
    // Only two members differ from the defaults, so one comparison also proves that the absent
    // members kept theirs, hp at 5 for instance.
    GameDataInfo expected;
    expected.gold = 7;
    expected.ppMoney = 12.0f;
    EXPECT_EQ(model.GameData(), expected);

    model.SaveGameData();
    // The save writes the record's own members and not the text it was read from, so the unknown
    // one is gone and the integer 12 comes out as 12.0.
    EXPECT_EQ(Read("GameData").find("retired"), std::string::npos);
    EXPECT_NE(Read("GameData").find(R"("ppMoney":12.0)"), std::string::npos);
}

TEST_F(SaveFileTest, NumbersOutOfRangeKeepTheirDefaultsAndTheRestOfTheRecordSurvivesTwoLaunches) {
    // 1e39 is above the largest float, about 3.4e38, and 3000000000 is above the largest 32-bit
    // int, 2147483647. Both are valid JSON, so the file parses and just these two members fall
    // back, while gold and amzMoney are read.
    Write("GameData", R"({"gold": 1200, "ppMoney": 1e39, "score": 3000000000, "amzMoney": 4.5})");
    GameModel& model = Restart();
    EXPECT_EQ(model.GameData().gold, 1200);
    EXPECT_EQ(model.GameData().ppMoney, 0.0f);
    EXPECT_EQ(model.GameData().score, 0);
    EXPECT_FLOAT_EQ(model.GameData().amzMoney, 4.5f);
    model.SaveGameData();
    // Infinity has no JSON number form and could end up as null; finding none shows that ppMoney
    // went out as a plain number. The next launch then reads this newly written file.
    EXPECT_EQ(Read("GameData").find("null"), std::string::npos);
    EXPECT_EQ(Restart().GameData().gold, 1200);
}

TEST_F(SaveFileTest, NullMemberCountsAsMissingAndTheOrdersStay) {
    Write("OrderData", R"({"PPBtn_1": {"num": 300, "type": null, "time": "t1"}, "Specoial": {"num": 1000}})");
    GameModel& model = Restart();
    // orderList is filled at load from the keys of the orders, in file order. The null type and
    // the absent status both come out as empty strings.
    EXPECT_EQ(model.orderList, (std::vector<std::string>{"PPBtn_1", "Specoial"}));
    EXPECT_EQ(model.OrderDic().At("PPBtn_1"), OrderInfo("t1", "", 300, ""));
}

TEST_F(SaveFileTest, RecordsComeBackEqualAndDictionariesKeepTheirOrder) {
    GameModel& model = Restart();
    model.GameData().amzAccount = "a@b.c";
    model.GameData().amzMoney = 12.34f;
    // This key is already there after Init, so the entry is changed in place, whereas the shop and
    // order entries below are added.
    model.PaypalDic().At("Specoial").status = "IP_W";
    model.PaypalDic().At("Specoial").endTime = "";
    // Shop_3 goes in before Shop_1 on purpose: a dictionary that sorted its keys would return them
    // the other way round.
    model.ShopDic().Add("Shop_3", RedeemItemInfo(2, "Paypal", 5, 0));
    model.ShopDic().Add("Shop_1", RedeemItemInfo(0, "Paypal", 1, 0));
    model.OrderDic().Add("PPBtn_1", OrderInfo("t1", "Paypal", 300, "Under Review"));
    model.OrderDic().Add("Specoial", OrderInfo("t2", "Paypal", 1000, "In Progress"));
    model.elementList = {ElementData(0, 0, 3, true), ElementData(4, 4, 19, false)};
    // Taken by value before the restart, so the later comparisons do not look at the reloaded
    // model on both sides.
    const GameDataInfo gameData = model.GameData();
    const auto paypal = model.PaypalDic();
    const auto shop = model.ShopDic();
    const auto orders = model.OrderDic();
    const auto cells = model.elementList;
    model.SaveGameData();
    model.SavePaypalData();
    model.SaveShopData();
    model.SaveOrderData();
    model.SaveElementList();

    GameModel& loaded = Restart();
    EXPECT_EQ(loaded.GameData(), gameData);
    EXPECT_EQ(loaded.PaypalDic(), paypal);
    // Checked apart from the equality below, so the order is pinned whatever the dictionary's
    // comparison takes into account.
    EXPECT_EQ(loaded.ShopDic().Keys(), (std::vector<std::string>{"Shop_3", "Shop_1"}));
    EXPECT_EQ(loaded.ShopDic(), shop);
    EXPECT_EQ(loaded.OrderDic(), orders);
    EXPECT_EQ(loaded.orderList, (std::vector<std::string>{"PPBtn_1", "Specoial"}));
    EXPECT_EQ(loaded.elementList, cells);
}

}  // namespace
