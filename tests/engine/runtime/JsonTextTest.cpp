/*
 * Tests the layer that turns text into JSON values and back. Parse is held to a nesting limit, to
 * member order and to the rule that the last of repeated members wins. Dump must yield valid UTF-8
 * whatever bytes it is given, and NumberAs converts a number only if the target type can hold it.
 * Bad text throws, whereas a number that does not fit yields an empty optional.
 */
#include "engine/runtime/JsonText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/LogRecorder.h"

namespace json = engine::json;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Nested(2) gives "[[]]": valid JSON whose depth equals the argument.
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonTextTest, NestingUpToTheLimitReadsAndDeeperTextIsRefusedWithoutExhaustingTheStack) {
    EXPECT_NO_THROW(json::Parse(Nested(json::maxDepth)));
    // The limit itself is accepted and one level more is refused, which pins the boundary exactly.
    EXPECT_THROW(json::Parse(Nested(json::maxDepth + 1)), json::Json::parse_error);
    // Here the deep part sits inside an object with another member after it, so the refusal must
    // also work when the nesting is not at the top level.
    EXPECT_THROW(json::Parse(R"({"a":)" + Nested(120'000) + R"(,"b":0})"), json::Json::parse_error);
    EXPECT_NO_THROW(json::Parse(Nested(100), 100)) << "a caller may allow more";
}

TEST(JsonTextTest, ReadsLikeTheLibraryKeepingMemberOrderAndTheLastOfARepeatedMember) {
    const json::Json value = json::Parse(R"({"b": [1, -2, 3.5, "x", null, true], "a": {"k": 1}, "b": 7, "c": {}})");
    // The repeated "b" takes the later value 7 but stays in front of "a", where it first appeared.
    EXPECT_EQ(value.dump(), R"({"b":7,"a":{"k":1},"c":{}})");
    EXPECT_EQ(json::Parse(R"("text")"), json::Json("text"));

    // A large object finds its repeated members through an index made partway, the rest by a scan.
    std::string many = "{";
    for (int member = 0; member < 20; ++member)
        many += "\"k" + std::to_string(member) + "\":" + std::to_string(member) + ",";
    // Twenty members, k0 to k19, are followed by two repeats and the new k20, giving 21 distinct
    // keys. The repeats hit an early member and the latest one.
    const json::Json large = json::Parse(many + R"("k3":"again","k19":"last","k20":20})");
    ASSERT_EQ(large.size(), 21u);
    EXPECT_EQ(large["k3"], "again");
    EXPECT_EQ(large["k19"], "last");
    EXPECT_EQ(large.items().begin().key(), "k0");
    std::string last;
    for (const auto& member : large.items()) last = member.key();
    EXPECT_EQ(last, "k20") << "a repeated member keeps its first place";
    // In turn: empty text, an unclosed object, a missing colon, a trailing comma, a number beyond
    // a double and a byte that UTF-8 does not allow.
    for (const char* bad : {"", "{", R"({"a" 1})", "[1,]", "1e999", "\"\xFF\""}) {
        EXPECT_THROW(json::Parse(bad), json::Json::exception) << bad;
    }
}

TEST(JsonTextTest, DumpRepairsTextThatIsNotUtf8WithOneWarning) {
    quintile::test::LogRecorder log;
    // The first literal is split because a hex escape takes in all hex digits that follow, and b
    // is one. The lone C3 starts a two-byte character that never ends. Each broken spot becomes EF
    // BF BD, the replacement character U+FFFD.
    const json::Json value =
        json::Json::array({"a\xFF"
                           "b",
                           "ok", "\xC3"});
    EXPECT_EQ(json::Dump(value, "EmailAddress"),
              "[\"a\xEF\xBF\xBD"
              "b\",\"ok\",\"\xEF\xBF\xBD\"]");
    // Two texts were repaired, yet there is one warning for the whole dump. The clean dump that
    // follows adds none.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("EmailAddress")));
    EXPECT_EQ(json::Dump(json::Json::array({"fine"}), "EmailAddress"), R"(["fine"])");
    EXPECT_EQ(log.warnings.size(), 1u);
}

// An empty optional means that the conversion must refuse the number.
struct NumberCase {
    std::string text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
};

TEST(JsonTextTest, ANumberIsTakenOnlyWhenItsTypeHoldsIt) {
    // The int bounds are tested from both sides. Floats may round, so 2147483647 is accepted as
    // 2147483648.0f, but they may not overflow. Reals count as ints when whole: 12.0 gives 12 and
    // 12.5 nothing. The last entry is 1 followed by 107 zeros, which a double can hold and a float
    // cannot.
    const NumberCase cases[] = {
        {"1200", 1200, 1200.0f},
        {"-2147483648", -2147483648, -2147483648.0f},
        {"2147483647", 2147483647, 2147483648.0f},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"3000000000", std::nullopt, 3e9f},
        {"99999999999", std::nullopt, 99999999999.0f},
        {"18446744073709551615", std::nullopt, 18446744073709551615.0f},
        {"12.0", 12, 12.0f},
        {"12.5", std::nullopt, 12.5f},
        {"-2147483649.0", std::nullopt, -2147483649.0f},
        {"3.4e38", std::nullopt, 3.4e38f},
        {"1e39", std::nullopt, std::nullopt},
        {"-1e39", std::nullopt, std::nullopt},
        {"1" + std::string(107, '0'), std::nullopt, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        const json::Json number = json::Parse(c.text);
        EXPECT_EQ(json::NumberAs<int>(number), c.asInt) << c.text;
        EXPECT_EQ(json::NumberAs<float>(number), c.asFloat) << c.text;
    }
    EXPECT_EQ(json::NumberAs<int>(json::Json("7")), std::nullopt) << "a text is no number";
}

}  // namespace
