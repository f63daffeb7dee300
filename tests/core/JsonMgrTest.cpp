#include <gtest/gtest.h>

#include "core/JsonMgr.h"
#include "core/PlayerprefsDataMgr.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveQueue.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"

namespace {

struct Record {
    int gold = 0;
    int hp = 5;
    float ppMoney = 0.0f;
    std::string account;
    std::vector<std::string> names;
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
    const Record loaded = files.LoadData<Record>("GameData");
    EXPECT_EQ(loaded.gold, 9);
    EXPECT_EQ(loaded.account, "a@b.c");
    EXPECT_EQ(loaded.names, (std::vector<std::string>{"x", "y"}));
    engine::SaveQueue::Current().Drain();
    EXPECT_EQ(engine::File::ReadAllText(UserFile("GameData")),
              R"({"gold":9,"hp":5,"ppMoney":0.0,"account":"a@b.c","names":["x","y"]})");
}

TEST_F(JsonMgrTest, CutOrMistypedFileIsKeptAsideAndTheDefaultsLoad) {
    for (const char* bad : {R"({"gold": 7, "hp)", R"({"gold": "seven"})", "garbage"}) {
        engine::File::WriteAllText(UserFile("GameData"), bad);
        const Record record = files.LoadData<Record>("GameData");
        EXPECT_EQ(record.gold, 0) << bad;
        EXPECT_FALSE(engine::File::Exists(UserFile("GameData"))) << "moved out of the way";
    }
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::PersistentDataPath())) {
        if (entry.path().filename().string().starts_with("GameData.json.bad")) ++kept;
    }
    EXPECT_EQ(kept, 3) << "every bad file is kept, none overwritten";
}

TEST_F(JsonMgrTest, PackagedFileWinsOverThePlayersOwn) {
    quintile::test::AssetFolder::WriteText(assets.Root() / "StreamingAssets" / "GameData.json", R"({"gold": 100})");
    engine::File::WriteAllText(UserFile("GameData"), R"({"gold": 1})");
    EXPECT_EQ(files.LoadData<Record>("GameData").gold, 100);
}

TEST(PlayerprefsDataMgrTest, StoresFieldsUnderTheirTypedKeysAndReadsThemBack) {
    engine::testing::Harness harness;
    Record record;
    record.gold = 3;
    record.ppMoney = 1.5f;
    record.names = {"a", "b"};
    PlayerprefsDataMgr::GetInstance().SaveData(record, "Save");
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
