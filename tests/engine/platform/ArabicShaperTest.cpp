#include "engine/platform/ArabicShaper.h"

#include <gtest/gtest.h>

#include "engine/platform/Utf8.h"

namespace engine {
namespace {

TEST(ArabicShaperTest, JoinsLettersIntoPresentationFormsInVisualOrder) {
    const struct {
        const char* name;
        const char* line;
        std::u32string visual;
    } cases[] = {
        // Seen initial, lam-alef final ligature, meem isolated (alef does not join to the left).
        {"salam", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        // Beh initial, yeh medial, teh final.
        {"bayt", "بيت", U"\uFE96\uFEF4\uFE91"},
        {"a lone letter", "ب", U"\uFE8F"},
        {"harakat dropped", "سَلَامٌ", U"\uFEE1\uFEFC\uFEB3"},
        {"digits kept in order", "سلام 123", U"123 \uFEE1\uFEFC\uFEB3"},
        {"Arabic-Indic digits kept", "عدد ١٢", U"\u0661\u0662 \uFEA9\uFEAA\uFECB"},
        {"brackets mirrored", "(ب)", U"(\uFE8F)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(ArabicShaper::Shape(c.line)), c.visual);
    }
}

TEST(ArabicShaperTest, ColourTagsSurviveAsWrittenAroundTheSameCharacters) {
    // salam: U+FEE1 U+FEFC U+FEB3 in visual order; bayt: U+FE96 U+FEF4 U+FE91.
    const struct {
        const char* name;
        const char* line;
        std::u32string visual;
    } cases[] = {
        {"a coloured Arabic line", "<color=#FDE852>سلام</color>", U"<color=#FDE852>\uFEE1\uFEFC\uFEB3</color>"},
        {"digits coloured between words", "سلام <color=yellow>123</color> بيت",
         U"\uFE96\uFEF4\uFE91 <color=yellow>123</color> \uFEE1\uFEFC\uFEB3"},
        {"a Latin word coloured", "سلام <color=red>VIP</color>", U"<color=red>VIP</color> \uFEE1\uFEFC\uFEB3"},
        {"two coloured words swap places", "<color=red>سلام</color> <color=blue>بيت</color>",
         U"<color=blue>\uFE96\uFEF4\uFE91</color> <color=red>\uFEE1\uFEFC\uFEB3</color>"},
        {"an Arabic word coloured in a Latin line", "Get <color=#F0E1BA>سلام</color> now",
         U"Get <color=#F0E1BA>\uFEE1\uFEFC\uFEB3</color> now"},
        {"opened for the amount that follows", "سلام <color=#F5E567>", U" \uFEE1\uFEFC\uFEB3<color=#F5E567>"},
        {"closing what the text before opened", "</color> بيت", U"</color>\uFE96\uFEF4\uFE91 "},
        {"closing after the unit it holds", " SR</color> بيت", U" SR</color> \uFE96\uFEF4\uFE91"},
        {"nested", "<color=red>سلام <color=blue>بيت</color></color>",
         U"<color=red><color=blue>\uFE96\uFEF4\uFE91</color> \uFEE1\uFEFC\uFEB3</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(ArabicShaper::Shape(c.line))), Utf8::Encode(c.visual));
    }
}

TEST(ArabicShaperTest, LeavesLinesWithoutArabicUnchanged) {
    const char* lines[] = {"", "Hello (World) 123", "Ünïcødé +line", "\xC3"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ArabicShaper::Shape(line), line);
    }
}

}  // namespace
}  // namespace engine
