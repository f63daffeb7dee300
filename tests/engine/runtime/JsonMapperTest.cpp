#include <gtest/gtest.h>

#include "engine/runtime/JsonMapper.h"

namespace json = engine::json;

namespace {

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
    json::FromJson(json::Json::parse(R"({"hp": 2, "ppMoney": 12, "legacy": 1, "status": "IP"})"), record);
    EXPECT_EQ(record.hp, 2);
    EXPECT_FLOAT_EQ(record.ppMoney, 12.0f);
    EXPECT_TRUE(record.isGuide);
    EXPECT_EQ(record.status, "IP");
    EXPECT_EQ(json::ToJson(record).count("legacy"), 0u) << "the next save drops unknown members";
}

TEST(JsonMapperTest, MemberOfTheWrongKindIsAJsonError) {
    Record record;
    EXPECT_THROW(json::FromJson(json::Json::parse(R"({"hp": "five"})"), record), json::Json::exception);
    EXPECT_THROW(json::FromJson(json::Json::parse(R"([1, 2])"), record), json::Json::exception);
}

TEST(JsonMapperTest, PlainKindLeavesDictionariesOut) {
    Record record;
    record.items["1"] = {1, 1.0f};
    const json::Options plain{false};
    EXPECT_FALSE(json::ToJson(record, plain).contains("items"));
}

}  // namespace
