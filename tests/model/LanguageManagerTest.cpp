/*
 * Checks which language entry a device locale selects and what that entry then gives the screens:
 * symbol, rate, culture, text lines and money texts. Tests of the launch path set the locale and
 * call LoadLanguage; tests of the language panel set languageIndex and call LanguageChange, which
 * reads that index. Most run on the game's own assets and compare the stored lines with the
 * authored ones, read straight from the table files. Right-to-left lines are compared after
 * shaping, or in the order they are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/File.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "model/LanguageManager.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

const std::filesystem::path gameAssets = std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets";

/// Line `n` of a text table of the game's "txt" bundle, as authored.
std::string AuthoredLine(const std::string& table, std::size_t n) {
    const std::string text = engine::File::ReadAllText(gameAssets / "Android" / "txt" / (table + ".txt"));
    std::size_t begin = 0;
    // Lines count from 0, so n line breaks are skipped. `n` must exist in the table: past the last
    // break find gives npos, and npos + 1 wraps to 0, the first line again. A last line without a
    // break works, as substr cuts the length at the end.
    for (std::size_t line = 0; line < n; ++line) begin = text.find('\n', begin) + 1;
    return text.substr(begin, text.find('\n', begin) - begin);
}

/// A launch on a device of that locale, with the game's assets, up to `LoadLanguage`.
class Launch {
public:
    // The locale must be in place before the engine starts and the language loads. The harness is
    // therefore an optional filled in here, and as the later member it ends before the environment
    // does.
    explicit Launch(const char* locale) {
        environment_.Set("LC_ALL", locale);
        harness_.emplace(gameAssets);
        LanguageManager::GetInstance().LoadLanguage();
    }

private:
    quintile::test::ScopedEnvironment environment_;
    std::optional<engine::testing::Harness> harness_;
};

// Neither language nor region decides alone. Japanese in the Philippines takes the Philippine
// entry 5, yet Thai there takes the Thai entry 2. Pairs without an entry, such as Arabic in France
// or German, fall back to entry 0.
TEST(LanguageManagerTest, DeviceLanguageAndRegionChooseTheEntry) {
    struct Case {
        const char* locale;
        int index;
        const char* symbol;
        float rate;
        const char* tag;
        const char* culture;
    };
    const Case cases[] = {
        {"en_US.UTF-8", 0, "$", 1.0f, "_US", "en-us"},   {"ja_PH.UTF-8", 5, "₱", 50.0f, "_PH", "en-ph"},
        {"th_PH.UTF-8", 2, "฿", 30.0f, "_TH", "zh"},     {"ja_JP.UTF-8", 6, "円", 110.0f, "_JP", "ja-jp"},
        {"es_US.UTF-8", 0, "$", 1.0f, "_US", "en-us"},   {"es_CL.UTF-8", 12, "$", 790.0f, "CL", "es-cl"},
        {"ar_EG.UTF-8", 13, "£", 15.0f, "_EG", "ar-eg"}, {"ar_KW.UTF-8", 17, "KD", 0.3f, "_KW", "ar-kw"},
        {"ar_FR.UTF-8", 0, "$", 1.0f, "_US", "en-us"},   {"tr_TR.UTF-8", 21, "₺", 0.6f, "_TR", "tr-tr"},
        {"de_DE.UTF-8", 0, "$", 1.0f, "_US", "en-us"},
    };
    for (const Case& c : cases) {
        // Each case needs its own launch, because the entry is chosen only once per run.
        const Launch launch(c.locale);
        LanguageManager& language = LanguageManager::GetInstance();
        EXPECT_EQ(language.languageIndex, c.index) << c.locale;
        EXPECT_EQ(language.moneySymbol, c.symbol) << c.locale;
        EXPECT_EQ(language.rate, c.rate) << c.locale;
        EXPECT_EQ(language.countryTag, c.tag) << c.locale;
        EXPECT_EQ(language.culture.Name(), c.culture) << c.locale;
        EXPECT_EQ(language.textDic.empty(), c.index == 0) << c.locale << ": entry 0 loads no table";
    }
}

TEST(LanguageManagerTest, ArabicLinesAreShapedBeforeTheyAreStored) {
    const Launch launch("ar_EG.UTF-8");
    LanguageManager& language = LanguageManager::GetInstance();
    const std::string single = AuthoredLine("埃及", 53);
    // Makes sure shaping changes this line at all; otherwise the next check would also pass for
    // unshaped text.
    EXPECT_NE(language.textDic.at(53), single);
    EXPECT_EQ(language.textDic.at(53), engine::ArabicShaper::Shape(single));

    const std::string twoLines = AuthoredLine("埃及", 62);
    const std::size_t plus = twoLines.find('+');
    // Has to stop the test: with npos, plus + 1 would be 0 and the whole line would count as the
    // second half.
    ASSERT_NE(plus, std::string::npos);
    EXPECT_EQ(language.textDic.at(62), engine::ArabicShaper::Shape(twoLines.substr(0, plus)) + "+" +
                                           engine::ArabicShaper::Shape(twoLines.substr(plus + 1)))
        << "shaping keeps the reading order, so the first screen line stays first; screens break at \"+\"";
}

/// The colour tags of a text, sorted.
std::vector<std::string> TagsOf(const std::string& text) {
    // Matches opening and closing tags alike. Sorting drops their positions but keeps repeats, so
    // two texts compare equal when they hold the same tags in any order.
    static const std::regex tag("</?color[^>]*>");
    std::vector<std::string> tags(std::sregex_token_iterator(text.begin(), text.end(), tag), {});
    std::sort(tags.begin(), tags.end());
    return tags;
}

/// The tag a text begins with and the one it ends with, each empty when there is none.
std::pair<std::string, std::string> EdgeTagsOf(const std::string& text) {
    static const std::regex leading("^</?color[^>]*>");
    static const std::regex trailing("</?color[^>]*>$");
    std::smatch first;
    std::smatch last;
    std::regex_search(text, first, leading);
    std::regex_search(text, last, trailing);
    // A match that failed gives an empty string, which is how a missing tag is reported.
    return {first.str(), last.str()};
}

/// What a text's first tag pair holds, if it has one.
std::optional<std::string> FirstColoured(const std::string& text) {
    // The held text may not contain "<", so a pair with another tag inside it does not match.
    static const std::regex pair("<color=[^>]*>([^<]*)</color>");
    std::smatch match;
    if (!std::regex_search(text, match, pair)) return std::nullopt;
    return match[1].str();
}

TEST(LanguageManagerTest, ArabicLinesKeepTheirColourTagsAroundTheSameWords) {
    const Launch launch("ar_SA.UTF-8");
    LanguageManager& language = LanguageManager::GetInstance();
    int tagged = 0;
    for (const auto& [line, shaped] : language.textDic) {
        const std::string authored = AuthoredLine("沙特阿拉伯", static_cast<std::size_t>(line));
        if (TagsOf(authored).empty()) continue;
        ++tagged;
        // Shaping may move tags within the line but must not lose, repeat or recolour one.
        EXPECT_EQ(TagsOf(shaped), TagsOf(authored)) << "line " << line << ": " << shaped;
        // A tag left open for the amount a screen puts after the line stays last; one closing what came
        // before stays first.
        const auto [first, last] = EdgeTagsOf(authored);
        if (!first.empty()) {
            EXPECT_EQ(EdgeTagsOf(shaped).first, first) << "line " << line << ": " << shaped;
        }
        if (!last.empty()) {
            EXPECT_EQ(EdgeTagsOf(shaped).second, last) << "line " << line << ": " << shaped;
        }
        // The coloured words are shaped on their own and must equal what the tag holds in the
        // stored line, so the colour has not slid onto neighbouring words.
        if (const auto coloured = FirstColoured(authored)) {
            EXPECT_EQ(FirstColoured(shaped), engine::ArabicShaper::Shape(*coloured)) << "line " << line;
        }
    }
    EXPECT_GT(tagged, 0) << "the table has tagged lines";
}

TEST(LanguageManagerTest, PanelChangeSwapsMoneyAndTextsButKeepsTagAndCulture) {
    const Launch launch("en_US.UTF-8");
    LanguageManager& language = LanguageManager::GetInstance();
    language.languageIndex = 2;
    language.LanguageChange();
    EXPECT_EQ(language.rate, 30.0f);
    EXPECT_EQ(language.moneySymbol, "฿");
    EXPECT_EQ(language.textDic.at(53), AuthoredLine("泰语", 53));
    EXPECT_EQ(language.countryTag, "_US");
    EXPECT_EQ(language.culture.Name(), "en-us");

    // The device is still en_US, so choosing again would bring back entry 0 and rate 1.
    language.LoadLanguage();
    EXPECT_EQ(language.languageIndex, 2) << "the entry is chosen once";
    EXPECT_EQ(language.rate, 30.0f);

    language.languageIndex = 0;
    language.LanguageChange();
    EXPECT_EQ(language.textDic.at(53), "Not enough money") << "the panel loads entry 0's table too";
}

TEST(LanguageManagerTest, EveryEntryHasAFullTable) {
    engine::testing::Harness harness{gameAssets};
    LanguageManager& language = LanguageManager::GetInstance();
    language.LanguageChange();
    // The screens' code reads lines up to 81; the tables grow together, line for line.
    const std::size_t lines = language.textDic.size();
    EXPECT_GE(lines, 82u);
    for (int index = 0; index < LanguageManager::entryCount; ++index) {
        language.languageIndex = index;
        language.LanguageChange();
        EXPECT_EQ(language.textDic.size(), lines) << language.languageNames[static_cast<std::size_t>(index)];
        // Indexing adds an empty line when 54 is missing, which then fails here. It comes after
        // the size check so that it cannot alter the count.
        EXPECT_FALSE(language.textDic[54].empty()) << language.languageNames[static_cast<std::size_t>(index)];
    }
}

TEST(LanguageManagerTest, TableLinesAreKeptAsWrittenAndAMissingTableLeavesNoLines) {
    quintile::test::AssetFolder assets;
    quintile::test::AssetFolder::WriteText(assets.Bundle("txt") / "英语.txt", " Day \r\n+<color=red>x</color>\n");
    // Declared before the harness so that it outlives the log hook's use of it.
    std::vector<std::string> errors;
    engine::testing::Harness harness{assets.Root()};
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    LanguageManager& language = LanguageManager::GetInstance();
    language.LanguageChange();
    EXPECT_EQ(language.textDic, (std::map<int, std::string>{{0, " Day \r"}, {1, "+<color=red>x</color>"}, {2, ""}}));

    // Entry 3 has no table in this folder. The earlier lines must go instead of lingering, the
    // rate still changes, and one error is logged.
    language.languageIndex = 3;
    language.LanguageChange();
    EXPECT_TRUE(language.textDic.empty());
    EXPECT_EQ(language.rate, 5.0f);
    EXPECT_EQ(errors.size(), 1u);
}

// Above rate 100 the dollars are cut to whole ones before converting: 2.5 at 110 gives 2 × 110 =
// 220, not 275, and 0.5 gives 0. Entry 9 turns 1.5 into 150.00, so a rate of exactly 100 still
// shows decimals.
TEST(LanguageManagerTest, MoneyShowsTwoDecimalsUpToRateOneHundredAndWholeNumbersAbove) {
    struct Case {
        int index;
        float dollars;
        const char* text;
    };
    const Case cases[] = {
        {0, 12.5f, "$12.50"}, {1, 0.5f, "Rp0"},   {1, 12.9f, "Rp168000"},
        {9, 1.5f, "$150.00"}, {6, 2.5f, "円220"}, {7, 10.0f, "€8.50"},
    };
    engine::testing::Harness harness{gameAssets};
    LanguageManager& language = LanguageManager::GetInstance();
    for (const Case& c : cases) {
        language.languageIndex = c.index;
        language.LanguageChange();
        EXPECT_EQ(language.MoneyText(c.dollars), c.text);
    }
}

/// A one-line text as a label draws it from left to right, colour tags left out.
std::string AsDrawn(const std::string& text) {
    const std::u32string paragraph = engine::Utf8::Decode(std::regex_replace(text, std::regex("<[^>]*>"), ""));
    // One line end at the paragraph's length keeps the whole text on a single line.
    const std::size_t lineEnds[] = {paragraph.size()};
    const engine::ArabicShaper::DisplayOrder order = engine::ArabicShaper::Order(paragraph, lineEnds);
    std::u32string drawn;
    // The order lists, from left to right, which logical position is drawn next.
    for (const std::size_t at : order.logicalAt) drawn += order.shown[at];
    return engine::Utf8::Encode(drawn);
}

TEST(LanguageManagerTest, AnEntryShowsItsSymbolBeforeTheAmountOnCountersRedeemHeaderAndTicker) {
    // The counters write the money text; the redeem header and the ticker put an amount between two lines
    // of the table, which carry the symbol themselves. Right-to-left sentences are compared as drawn.
    engine::testing::Harness harness{gameAssets};
    LanguageManager& language = LanguageManager::GetInstance();
    // Entries 13 (Egypt, "£") and 15 (Saudi Arabia, "SR") read right to left.
    for (const int index : {0, 4, 6, 7, 8, 13, 15, 21}) {
        language.languageIndex = index;
        language.LanguageChange();
        // Names the failing entry by its symbol.
        SCOPED_TRACE(language.moneySymbol);
        const float dollars = 1234.5f;
        const std::string counter = language.MoneyText(dollars);
        const std::string header = AsDrawn(language.Line(8) + language.AmountText(dollars) + language.Line(9));
        // The ticker's amount follows the entry's style: whole money where the entry shows it,
        // otherwise the general form.
        const std::string tickerAmount =
            language.ShowsWholeMoney() ? language.AmountText(1000.0f) : language.GeneralAmountText(1000.0f);
        const std::string ticker = AsDrawn(language.Line(73) + tickerAmount + language.Line(74));
        // Searching backwards from position 0 can only match at the start, so this means "begins
        // with the symbol".
        EXPECT_EQ(counter.rfind(language.moneySymbol, 0), 0u) << counter;
        EXPECT_NE(header.find(counter), std::string::npos) << header;
        EXPECT_NE(ticker.find(language.moneySymbol + tickerAmount), std::string::npos) << ticker;
        // The symbol must not stand behind the amount as well, which the check before would let
        // through.
        EXPECT_EQ(ticker.find(tickerAmount + language.moneySymbol), std::string::npos) << ticker;
    }
}

}  // namespace
