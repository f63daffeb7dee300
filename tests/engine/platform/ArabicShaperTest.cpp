/*
 * Checks the two halves of drawing Arabic text: shaping, which swaps letters for their joined
 * forms but leaves them in reading order, and ordering, which works out for each line where its
 * characters are drawn. Expected Arabic letters are written as escaped code points, so they do not
 * depend on how an editor shows right-to-left text. Digits, brackets, colour tags and Latin text
 * are mixed in to check that they keep their own form or direction.
 */
#include "engine/platform/ArabicShaper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Utf8.h"

namespace engine {
namespace {

// Nothing is reversed here: the first code point expected is the first letter read. Vowel marks
// between letters must not break the joining, so the marked word gives the same three forms as the
// plain one.
TEST(ArabicShaperTest, JoinsLettersIntoPresentationFormsInReadingOrder) {
    const struct {
        const char* name;
        const char* line;
        std::u32string shaped;
    } cases[] = {
        // Seen initial, lam-alef final ligature, meem isolated (alef does not join to the left).
        {"salam", "سلام", U"\uFEB3\uFEFC\uFEE1"},
        // Beh initial, yeh medial, teh final.
        {"bayt", "بيت", U"\uFE91\uFEF4\uFE96"},
        {"a lone letter", "ب", U"\uFE8F"},
        {"harakat dropped", "سَلَامٌ", U"\uFEB3\uFEFC\uFEE1"},
        {"digits and spaces kept", " سلام 123 ", U" \uFEB3\uFEFC\uFEE1 123 "},
        {"Arabic-Indic digits kept", "عدد ١٢", U"\uFECB\uFEAA\uFEA9 \u0661\u0662"},
        {"brackets left for the layout to mirror", "(ب)", U"(\uFE8F)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(ArabicShaper::Shape(c.line)), c.shaped);
    }
}

// Tags count as nothing when letters pick their forms: beh, yeh and teh become initial, medial and
// final although tags stand between them.
TEST(ArabicShaperTest, ColourTagsAndTheSpacesAtTheirEdgesStayWhereTheyAreWritten) {
    // salam shaped: U+FEB3 U+FEFC U+FEE1; bayt: U+FE91 U+FEF4 U+FE96.
    const struct {
        const char* name;
        const char* line;
        std::u32string shaped;
    } cases[] = {
        {"a coloured line", "<color=#FDE852>سلام</color>", U"<color=#FDE852>\uFEB3\uFEFC\uFEE1</color>"},
        {"opened for the amount that follows", "سلام <color=#F5E567>", U"\uFEB3\uFEFC\uFEE1 <color=#F5E567>"},
        {"closing what the text before opened", "</color> بيت", U"</color> \uFE91\uFEF4\uFE96"},
        {"digits coloured between words", "سلام <color=yellow>123</color> بيت",
         U"\uFEB3\uFEFC\uFEE1 <color=yellow>123</color> \uFE91\uFEF4\uFE96"},
        {"letters join across a tag", "ب<color=red>ي</color>ت", U"\uFE91<color=red>\uFEF4</color>\uFE96"},
        {"an unclosed bracket is text", "بيت <color=red", U"\uFE91\uFEF4\uFE96 <color=red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(ArabicShaper::Shape(c.line))), Utf8::Encode(c.shaped));
    }
}

TEST(ArabicShaperTest, LeavesLinesWithoutArabicUnchanged) {
    // The last line is a lone lead byte, which is incomplete UTF-8; it too must come back byte for
    // byte, without a replacement character.
    const char* lines[] = {"", "Hello (World) 123", "Ünïcødé +line", "\xC3"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ArabicShaper::Shape(line), line);
    }
}

TEST(ArabicShaperTest, OrdersEachLineOfAParagraphOnItsOwn) {
    // B and A stand for two Arabic letters, so the cases read as the words they are.
    const std::u32string ba = U"\uFE8F\uFE8F \uFE8D\uFE8D";  // "BB AA"
    const struct {
        const char* name;
        std::u32string paragraph;
        // One past the last character of each line, so {3, 5} splits five characters into 0 to 2
        // and 3 to 4.
        std::vector<std::size_t> lineEnds;
        bool rightToLeft;
        // Runs over the drawn places from left to right, line after line, and gives the paragraph
        // index shown at each. In the digits case 5, 4, 2, 3, 1, 0 reverses the line but keeps the
        // 12 as 2, 3.
        std::vector<std::size_t> logicalAt;
    } cases[] = {
        {"one line reads from the right", ba, {5}, true, {4, 3, 2, 1, 0}},
        // Reversing the whole first would put AA on top; the space ending a line goes to its left end.
        {"the first word tops a wrapped paragraph", ba, {3, 5}, true, {2, 1, 0, 4, 3}},
        {"digits read left to right between words", U"\uFE8F 12 \uFE8D", {6}, true, {5, 4, 2, 3, 1, 0}},
        {"an Arabic word in a Latin line", U"ab \uFE8F\uFE8D", {5}, false, {0, 1, 2, 4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ArabicShaper::DisplayOrder order = ArabicShaper::Order(c.paragraph, c.lineEnds);
        EXPECT_EQ(order.rightToLeft, c.rightToLeft);
        EXPECT_EQ(order.logicalAt, c.logicalAt);
        // None of these cases has a character to mirror, so the text comes back equal and still in
        // logical order; logicalAt alone says how to draw it.
        EXPECT_EQ(order.shown, c.paragraph);
    }
}

TEST(ArabicShaperTest, BracketsInRightToLeftTextAreMirrored) {
    const std::size_t lineEnds[] = {3};
    const ArabicShaper::DisplayOrder order = ArabicShaper::Order(U"(\uFE8F)", lineEnds);
    std::u32string drawn;
    // The order is 2, 1, 0, so the first character drawn is shown[2], which was the closing
    // bracket. It has to be swapped for an opening one to give this result.
    for (const std::size_t logical : order.logicalAt) drawn += order.shown[logical];
    EXPECT_EQ(drawn, U"(\uFE8F)") << "read from the right, the brackets open and close the word";
}

}  // namespace
}  // namespace engine
