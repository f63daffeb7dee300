/*
 * Checks that each culture writes a date and time in its own form and reads it back to the same
 * value, with some texts spelled out in full. Format drops the fraction of a second, so round
 * trips compare whole seconds. On a text of another form Parse throws a Fault and TryParse gives
 * nullopt, while ParseAny goes on to the other cultures and ISO 8601 and reports which one
 * matched.
 */
#include "engine/platform/Culture.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/runtime/Fault.h"

namespace engine {
namespace {

TEST(CultureTest, EveryCultureReadsBackWhatItWrites) {
    // The dates sit on edges: leap days, one of them in a century year, morning and evening of one
    // day for the 12-hour forms, a day that the historical change from the Julian calendar
    // skipped, and both ends of the range.
    const DateTime dates[] = {
        DateTime(2023, 12, 31, 23, 59, 59),
        DateTime(2024, 1, 1),
        DateTime(2024, 2, 29, 12, 0, 0),
        DateTime(2000, 2, 29),
        DateTime(2025, 3, 4, 9, 8, 7),
        DateTime(2025, 3, 4, 21, 8, 7),
        DateTime(1970, 1, 1),
        DateTime(1582, 10, 10, 12),
        DateTime::MinValue,
        DateTime(9999, 12, 31, 23, 59, 59),
    };
    for (std::string_view name : Culture::Names()) {
        const Culture culture(name);
        for (DateTime date : dates) {
            const std::string text = culture.Format(date);
            SCOPED_TRACE(std::string(name) + ": " + text);
            EXPECT_EQ(culture.Parse(text), date);
        }
    }
}

TEST(CultureTest, StoredNowReadsBackToTheSecond) {
    // The clock stands at 23:59:59.75, so rounding the fraction instead of cutting it would read
    // back as midnight of 5 March.
    Clock::SetFixed(DateTime(2025, 3, 4, 23, 59, 59).AddSeconds(0.75));
    for (std::string_view name : Culture::Names()) {
        SCOPED_TRACE(name);
        const Culture culture(name);
        EXPECT_EQ(culture.Parse(culture.Format(DateTime::Now())), DateTime(2025, 3, 4, 23, 59, 59));
    }
    Clock::UseSystem();
}

TEST(CultureTest, WritesShortDateWithFullYearThenTimeWithSeconds) {
    const DateTime date(2025, 3, 4, 14, 5, 9);
    // Some characters here are invisible: U+202F is a narrow no-break space before AM or PM, and
    // U+200F a right-to-left mark after day and month. Years are padded to four digits, and
    // midnight is hour 12 in en-us.
    const struct {
        const char* culture;
        DateTime date;
        const char* text;
    } cases[] = {
        {"en-us", date, "3/4/2025 2:05:09\u202FPM"},
        {"en-us", DateTime::MinValue, "1/1/0001 12:00:00\u202FAM"},
        {"es-es", date, "4/3/2025 14:05:09"},
        {"id", date, "04/03/2025 14.05.09"},
        {"ja-jp", date, "2025/03/04 14:05:09"},
        {"tr-tr", date, "4.03.2025 14:05:09"},
        {"ar-ma", date, "4\u200F/3\u200F/2025 14:05:09"},
        {"ar-eg", date, "\u0664\u200F/\u0663\u200F/\u0662\u0660\u0662\u0665 \u0662:\u0660\u0665:\u0660\u0669 \u0645"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        EXPECT_EQ(Culture(c.culture).Format(c.date), c.text);
    }
}

TEST(CultureTest, SaudiArabiaWritesTheHijriCalendar) {
    const Culture culture("ar-sa");
    // 4 March 2025 is 4 Ramadan 1446 in the Umm al-Qura calendar.
    const std::string text = culture.Format(DateTime(2025, 3, 4, 14, 5, 9));
    // A search from position 0 can match only at the start, so this tests a prefix: day 4, month
    // 9, year 1446 in Arabic-Indic digits, then the era sign. The time is covered by the round
    // trip below.
    EXPECT_EQ(text.rfind("\u0664\u200F/\u0669\u200F/\u0661\u0664\u0664\u0666 \u0647\u0640", 0), 0u) << text;
    EXPECT_EQ(culture.Parse(text), DateTime(2025, 3, 4, 14, 5, 9));
}

TEST(CultureTest, RejectsTextsItWouldNotWrite) {
    const Culture culture("en-us");
    const char* texts[] = {
        "",
        "soon",
        "2/30/2025 2:05:09\u202FPM",     // no such day
        "3/4/25 2:05:09\u202FPM",        // short year
        "3/4/2025 14:05:09",             // another culture's form
        "3/4/2025 2:05:09\u202FPM and",  // trailing text
        "3/4/2025",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Both calls must agree on each text, one by returning nothing and the other by throwing.
        EXPECT_EQ(culture.TryParse(text), std::nullopt);
        EXPECT_THROW((void)culture.Parse(text), Fault);
    }
}

TEST(CultureTest, ToleratesOtherSpacesAndMissingDirectionMarks) {
    // A plain space stands where the culture itself writes U+202F.
    EXPECT_EQ(Culture("en-us").Parse("3/4/2025 2:05:09 PM"), DateTime(2025, 3, 4, 14, 5, 9));
    EXPECT_EQ(Culture("ar-ma").Parse("4/3/2025 14:05:09"), DateTime(2025, 3, 4, 14, 5, 9));
}

TEST(CultureTest, OnlyTheLanguageEntriesCulturesExist) {
    EXPECT_THROW(Culture("fr-fr"), Fault);
    // Names are matched with their letter case, so the capital form of an existing culture is
    // refused.
    EXPECT_THROW(Culture("EN-US"), Fault);
    EXPECT_EQ(Culture("ar-kw").Name(), "ar-kw");
}

TEST(CultureTest, ParseAnyReadsTextsOfEveryOtherCultureWithTheirMeaning) {
    // Day and month both 12 or less, so a day read as a month would show.
    const DateTime dates[] = {DateTime(2025, 3, 4, 9, 8, 7), DateTime(2025, 3, 4, 21, 8, 7)};
    // The en-us form needs AM or PM, so a text such as 4/3/2025 21:08:07 is not taken for 3 April
    // by the reader's own culture and goes on to one that puts the day first.
    const Culture reader("en-us");
    for (std::string_view writer : Culture::Names()) {
        for (DateTime date : dates) {
            const std::string text = Culture(writer).Format(date);
            SCOPED_TRACE(std::string(writer) + ": " + text);
            const auto parsed = reader.ParseAny(text);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->value, date);
            // Several cultures share a form; the one reported is one of them.
            EXPECT_EQ(Culture(parsed->culture).Parse(text), date);
        }
    }
}

TEST(CultureTest, ParseAnyTriesTheCurrentCultureFirstThenIso8601) {
    const DateTime date(2025, 3, 4, 14, 5, 9);
    // en-us and en-ph share this form, so the answer en-ph shows that the reader's own culture is
    // tried first.
    const auto own = Culture("en-ph").ParseAny(Culture("en-us").Format(date));
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->culture, "en-ph");

    const struct {
        const char* text;
        DateTime value;
    } iso[] = {
        {"2025-03-04T14:05:09", date},
        {"2025-03-04 14:05:09", date},
        {"2025-03-04", DateTime(2025, 3, 4)},
    };
    for (const auto& c : iso) {
        SCOPED_TRACE(c.text);
        // tr-tr separates its dates with dots, so these texts reach the ISO 8601 step. A date
        // without a time means midnight.
        const auto parsed = Culture("tr-tr").ParseAny(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->value, c.value);
        EXPECT_EQ(parsed->culture, Culture::Iso8601);
    }

    // The shape is right but the day does not exist, which gives no value rather than a Fault.
    EXPECT_FALSE(Culture("tr-tr").ParseAny("2025-02-30").has_value());
    EXPECT_FALSE(Culture("tr-tr").ParseAny("next week").has_value());
}

}  // namespace
}  // namespace engine
