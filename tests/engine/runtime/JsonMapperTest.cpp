/*
 * Pins down how plain structs travel to JSON and back. Item and Record list their members in a
 * MapFields template, and the mapper uses that one list for writing as well as reading. The tests
 * cover order, defaults, nulls, numbers that do not fit and the option that drops dictionaries.
 * LogRecorder captures the warnings, since several kinds of bad value are reported there instead
 * of thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/runtime/JsonMapper.h"
#include "tests/support/LogRecorder.h"

namespace json = engine::json;

namespace {

// Equality compares both members, which lets a test check a whole dictionary entry at once.
struct Item {
    int id = 0;
    float amount = 0.0f;
    template <class Fields>
    void MapFields(Fields& fields) {
        fields("id", id);
        fields("amount", amount);
    }
    friend bool operator==(const Item&, const Item&) = default;
};

// Has one member of each kind the mapper handles. The non-zero defaults, true and 5, let a test
// tell a member that was left alone from one that was overwritten with zero.
struct Record {
    bool isGuide = true;
    int hp = 5;
    float ppMoney = 0.0f;
    std::string account;
    std::optional<std::string> status;
    std::vector<std::string> names;
    engine::OrderedDictionary<std::string, Item> items;
    template <class Fields>
    void MapFields(Fields& fields) {
        // The order of these calls is the order of members in the written text, and the names are
        // the keys in stored data. Renaming one makes existing text fall back to the default for
        // that member.
        fields("isGuide", isGuide);
        fields("hp", hp);
        fields("ppMoney", ppMoney);
        fields("account", account);
        fields("status", status);
        fields("names", names);
        fields("items", items);
    }
};

TEST(JsonMapperTest, WritesEveryFieldInDeclarationOrderAndDictionariesInInsertionOrder) {
    Record record;
    // Key "3" goes in before "1", so a dictionary sorted by key would fail both the text
    // comparison and the check on the reloaded keys.
    record.items["3"] = {3, 1.5f};
    record.items["1"] = {1, 2.0f};
    const std::string text = json::ToJson(record).dump();
    EXPECT_EQ(text, R"({"isGuide":true,"hp":5,"ppMoney":0.0,"account":"","status":null,"names":[],)"
                    R"("items":{"3":{"id":3,"amount":1.5},"1":{"id":1,"amount":2.0}}})");

    Record loaded;
    json::FromJson(json::Json::parse(text), loaded);
    EXPECT_EQ(loaded.items.Keys(), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(loaded.items.At("1"), (Item{1, 2.0f}));
}

TEST(JsonMapperTest, ReadingKeepsDefaultsForMissingMembersSkipsUnknownOnesAndTakesIntegersAsFloats) {
    Record record;
    // The text leaves out isGuide, holds an unknown "legacy" and gives the float member a whole
    // number.
    json::FromJson(json::Json::parse(R"({"hp": 2, "ppMoney": 12, "legacy": 1, "status": "IP"})"), record);
    EXPECT_EQ(record.hp, 2);
    EXPECT_FLOAT_EQ(record.ppMoney, 12.0f);
    EXPECT_TRUE(record.isGuide);
    EXPECT_EQ(record.status, "IP");
    EXPECT_EQ(json::ToJson(record).count("legacy"), 0u) << "the next save drops unknown members";
}

TEST(JsonMapperTest, MemberOfTheWrongKindIsAJsonError) {
    Record record;
    // A wrong kind throws, unlike a number of the right kind that is out of range, which is logged
    // and skipped.
    EXPECT_THROW(json::FromJson(json::Json::parse(R"({"hp": "five"})"), record), json::Json::exception);
    EXPECT_THROW(json::FromJson(json::Json::parse(R"([1, 2])"), record), json::Json::exception);
}

TEST(JsonMapperTest, NullMembersCountAsMissingAndEmptyAnOptional) {
    Record record;
    record.status = "IP";
    // Null means different things by place: hp keeps its default 5, the optional loses its "IP",
    // and a null list or dictionary entry still takes its place with default content.
    json::FromJson(json::Json::parse(R"({"hp": null, "ppMoney": 2, "status": null, "names": [null, "b"],)"
                                     R"( "items": {"1": null}})"),
                   record);
    EXPECT_EQ(record.hp, 5);
    EXPECT_FLOAT_EQ(record.ppMoney, 2.0f);
    EXPECT_EQ(record.status, std::nullopt);
    EXPECT_EQ(record.names, (std::vector<std::string>{"", "b"}));
    EXPECT_EQ(record.items.At("1"), Item{}) << "a null entry is one with its defaults";
}

TEST(JsonMapperTest, NumberItsFieldCannotHoldKeepsTheFieldAndTheRestOfTheRecordAndIsLogged) {
    // An int holds at most 2147483647, so the first two do not fit; 2.5 is not whole; and 1e39 in
    // either sign exceeds the float limit of about 3.4e38. The account member comes after the bad
    // one, so it shows that reading went on.
    const char* texts[] = {R"({"hp": 99999999999, "account": "kept"})", R"({"hp": 3000000000, "account": "kept"})",
                           R"({"hp": 2.5, "account": "kept"})", R"({"ppMoney": 1e39, "account": "kept"})",
                           R"({"ppMoney": -1e39, "account": "kept"})"};
    for (const char* text : texts) {
        quintile::test::LogRecorder log;
        Record record;
        // The second option is a label that must appear in the warning, so a reader of the log can
        // tell which data was affected.
        json::FromJson(json::Json::parse(text), record, {true, "GameData"});
        EXPECT_EQ(record.hp, 5) << text;
        EXPECT_EQ(record.ppMoney, 0.0f) << text;
        EXPECT_EQ(record.account, "kept") << text;
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("GameData"))) << text;
    }
}

// JSON has no notation for NaN or infinity, so the member is left out and reading falls back to
// its default. The single warning covers the write and the read together.
TEST(JsonMapperTest, NonFiniteFloatIsNeverWrittenSoItReadsBackAsTheDefault) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        quintile::test::LogRecorder log;
        Record record;
        record.hp = 1200;
        record.ppMoney = bad;
        const json::Json written = json::ToJson(record);
        EXPECT_FALSE(written.contains("ppMoney"));
        Record loaded;
        json::FromJson(json::Json::parse(written.dump()), loaded);
        EXPECT_EQ(loaded.hp, 1200);
        EXPECT_EQ(loaded.ppMoney, 0.0f);
        EXPECT_EQ(log.warnings.size(), 1u);
    }
}

TEST(JsonMapperTest, PlainKindLeavesDictionariesOut) {
    Record record;
    record.items["1"] = {1, 1.0f};
    // The first option says whether dictionaries take part. With false the key is absent
    // altogether, not written as an empty object.
    const json::Options plain{false};
    EXPECT_FALSE(json::ToJson(record, plain).contains("items"));
}

}  // namespace
