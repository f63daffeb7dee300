/*
 * Checks two ways of storing records: JsonMgr, which keeps each record as a JSON file in the
 * player's data folder, and PlayerprefsDataMgr, which spreads the fields over PlayerPrefs keys. A
 * record names its fields once in MapFields, and both saving and loading go through that function.
 * File saves pass through a queue, so a test drains it before it looks at the disk. Much of the
 * code deals with damaged input, where loading must yield usable values without destroying what
 * the player had.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/JsonMgr.h"
#include "core/PlayerprefsDataMgr.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveQueue.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/LogRecorder.h"

namespace {

struct Record {
    int gold = 0;
    // Not zero, so a test can tell a record with its defaults from one that was merely zeroed.
    int hp = 5;
    float ppMoney = 0.0f;
    std::string account;
    std::vector<std::string> names;
    // The visitor receives each field by reference, so it can read it when saving and fill it when
    // loading. The order of the calls is the order of the keys in the written JSON, and the exact
    // text comparison below depends on it.
    template <class Fields>
    void MapFields(Fields& fields) {
        fields("gold", gold);
        fields("hp", hp);
        fields("ppMoney", ppMoney);
        fields("account", account);
        fields("names", names);
    }
};

class JsonMgrTest : public testing::Test {
protected:
    quintile::test::AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    JsonMgr& files = JsonMgr::GetInstance();

    std::filesystem::path UserFile(const char* name) {
        return engine::Paths::PersistentDataPath() / (std::string(name) + ".json");
    }
};

TEST_F(JsonMgrTest, MissingFileGivesDefaultsAndWritesNothing) {
    const Record record = files.LoadData<Record>("GameData");
    EXPECT_EQ(record.hp, 5);
    // Loading must not leave a file of defaults behind.
    EXPECT_FALSE(engine::File::Exists(UserFile("GameData")));
}

TEST_F(JsonMgrTest, SaveThenLoadGivesTheSameFieldsAndTheLastSaveWins) {
    Record record;
    record.gold = 7;
    record.account = "a@b.c";
    record.names = {"x", "y"};
    files.SaveData(record, "GameData");
    record.gold = 9;
    files.SaveData(record, "GameData");
    // This load comes before the queue is drained, so it must return the newest save even if that
    // has not reached the disk yet.
    const Record loaded = files.LoadData<Record>("GameData");
    EXPECT_EQ(loaded.gold, 9);
    EXPECT_EQ(loaded.account, "a@b.c");
    EXPECT_EQ(loaded.names, (std::vector<std::string>{"x", "y"}));
    // The next check reads the file directly, past JsonMgr, so pending writes have to be finished
    // first.
    engine::SaveQueue::Current().Drain();
    EXPECT_EQ(engine::File::ReadAllText(UserFile("GameData")),
              R"({"gold":9,"hp":5,"ppMoney":0.0,"account":"a@b.c","names":["x","y"]})");
}

TEST_F(JsonMgrTest, CutMistypedNullOrDeeplyNestedFileIsKeptAsideAndTheDefaultsLoad) {
    // Well-formed JSON with 120,000 arrays inside one another, under a name that Record does not
    // map. A parser that recurses once per level could run out of stack on it.
    const std::string deep = R"({"a":)" + std::string(120'000, '[') + std::string(120'000, ']') + R"(,"b":0})";
    quintile::test::LogRecorder log;
    // The cases are text cut off inside a key, a string where a number belongs, text that is not
    // JSON, a valid null that holds no record, and the deep nesting.
    for (const std::string& bad : {std::string(R"({"gold": 7, "hp)"), std::string(R"({"gold": "seven"})"),
                                   std::string("garbage"), std::string("null"), deep}) {
        engine::File::WriteAllText(UserFile("GameData"), bad);
        const Record record = files.LoadData<Record>("GameData");
        // In the cut file the 7 came before the damage, yet gold is 0: a bad file gives pure
        // defaults, never a half-filled record.
        EXPECT_EQ(record.gold, 0) << bad.substr(0, 20);
        EXPECT_FALSE(engine::File::Exists(UserFile("GameData"))) << "moved out of the way";
    }
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::PersistentDataPath())) {
        // Compared by prefix, because five files set aside from the same name need five different
        // names.
        if (entry.path().filename().string().starts_with("GameData.json.bad")) ++kept;
    }
    EXPECT_EQ(kept, 5) << "every bad file is kept, none overwritten";
    EXPECT_EQ(log.warnings.size(), 5u) << "and each one logged";
}

TEST_F(JsonMgrTest, BadFileThatCannotBeKeptAsideGivesDefaultsAndIsNotSavedOver) {
    engine::File::WriteAllText(UserFile("GameData"), R"({"gold": 7, "hp)");
    // A name for the kept file cannot even be looked up, as on a folder that refuses every change.
    std::filesystem::path aside = UserFile("GameData");
    aside += ".bad";
    // The link points to itself, so following it ends in an error instead of a plain "exists" or
    // "does not exist".
    std::filesystem::create_symlink(aside.filename(), aside);
    quintile::test::LogRecorder log;

    Record record;
    EXPECT_NO_THROW(record = files.LoadData<Record>("GameData"));
    EXPECT_EQ(record.hp, 5);
    EXPECT_FALSE(log.errors.empty());
    record.gold = 9;
    // The bad file could not be moved away, so this save must be dropped: writing gold 9 would
    // destroy the only copy of the player's data. The block holds for this name alone, as the
    // SpinData save shows.
    files.SaveData(record, "GameData");
    engine::SaveQueue::Current().Drain();
    EXPECT_EQ(engine::File::ReadAllText(UserFile("GameData")), R"({"gold": 7, "hp)") << "the player's file stays";

    files.SaveData(record, "SpinData");
    EXPECT_EQ(files.LoadData<Record>("SpinData").gold, 9) << "other records still save";
}

TEST_F(JsonMgrTest, NonFiniteBalanceIsNotWrittenAndTheRestOfTheRecordComesBack) {
    Record record;
    record.gold = 1200;
    // JSON has no way to write NaN. The field is left out of the saved data, so loading gives its
    // default of 0 while gold keeps its 1200.
    record.ppMoney = std::numeric_limits<float>::quiet_NaN();
    files.SaveData(record, "GameData");
    const Record loaded = files.LoadData<Record>("GameData");
    EXPECT_EQ(loaded.gold, 1200);
    EXPECT_EQ(loaded.ppMoney, 0.0f);
    engine::SaveQueue::Current().Drain();
    EXPECT_TRUE(engine::File::Exists(UserFile("GameData"))) << "nothing was kept aside";
}

TEST_F(JsonMgrTest, PackagedFileWinsOverThePlayersOwn) {
    quintile::test::AssetFolder::WriteText(assets.Root() / "StreamingAssets" / "GameData.json", R"({"gold": 100})");
    engine::File::WriteAllText(UserFile("GameData"), R"({"gold": 1})");
    // Both places hold a GameData file, with 100 in the packaged one and 1 in the player's. The
    // packaged one is read.
    EXPECT_EQ(files.LoadData<Record>("GameData").gold, 100);
}

// Covers the three collection shapes that need a stored count: plain values, nested records and a
// dictionary.
struct Lists {
    std::vector<std::string> names;
    std::vector<Record> records;
    engine::OrderedDictionary<std::string, int> counts;
    template <class Fields>
    void MapFields(Fields& fields) {
        fields("names", names);
        fields("records", records);
        fields("counts", counts);
    }
};

TEST(PlayerprefsDataMgrTest, StoredCountIsTrustedOnlyAsFarAsItsEntriesAreThere) {
    engine::testing::Harness harness;
    Lists lists;
    lists.names = {"a", "b"};
    lists.records.resize(2);
    lists.records[1].gold = 4;
    lists.counts["x"] = 1;
    PlayerprefsDataMgr::GetInstance().SaveData(lists, "Save");
    // Each of these keys holds the number of entries in one collection. Raising it to the largest
    // int means a loader that believed it would reserve or loop over two billion entries; it has
    // to stop where the entries end, with one warning per collection.
    for (const char* key : {"Save_Lists_List`1_names", "Save_Lists_List`1_records", "Save_Lists_Dictionary`2_counts"}) {
        engine::PlayerPrefs::SetInt(key, 2'147'483'647);
    }
    quintile::test::LogRecorder log;
    const Lists loaded = PlayerprefsDataMgr::GetInstance().LoadData<Lists>("Save");
    EXPECT_EQ(loaded.names, lists.names);
    ASSERT_EQ(loaded.records.size(), 2u);
    EXPECT_EQ(loaded.records[1].gold, 4);
    EXPECT_EQ(loaded.counts, lists.counts);
    EXPECT_EQ(log.warnings.size(), 3u);
}

TEST(PlayerprefsDataMgrTest, StoresFieldsUnderTheirTypedKeysAndReadsThemBack) {
    engine::testing::Harness harness;
    Record record;
    record.gold = 3;
    record.ppMoney = 1.5f;
    record.names = {"a", "b"};
    PlayerprefsDataMgr::GetInstance().SaveData(record, "Save");
    // A key joins the save name, the record type, the field's type name and the field name. A list
    // keeps its count under that key and its entries under the key plus an index from 0, so "b" is
    // at names1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Save_Record_Int32_gold"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Save_Record_List`1_names"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Save_Record_List`1_names1"), "b");
    const Record loaded = PlayerprefsDataMgr::GetInstance().LoadData<Record>("Save");
    EXPECT_EQ(loaded.gold, 3);
    EXPECT_FLOAT_EQ(loaded.ppMoney, 1.5f);
    EXPECT_EQ(loaded.names, record.names);
    EXPECT_EQ(loaded.hp, 5) << "stored and read back like every field";
}

}  // namespace
