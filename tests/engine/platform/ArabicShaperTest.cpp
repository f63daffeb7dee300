#include "engine/platform/ArabicShaper.h"

#include <gtest/gtest.h>

#include "engine/platform/Utf8.h"

namespace engine {
namespace {

TEST(ArabicShaper, JoinsLettersIntoPresentationFormsInVisualOrder) {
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

TEST(ArabicShaper, LeavesLinesWithoutArabicUnchanged) {
    const char* lines[] = {"", "Hello (World) 123", "Ünïcødé +line", "\xC3"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ArabicShaper::Shape(line), line);
    }
}

}  // namespace
}  // namespace engine
