/*
 * Checks decoding, encoding and counting of UTF-8 against tables of text and code points, for both
 * sound and malformed bytes.
 */
#include "engine/platform/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
    const struct {
        const char* text;
        std::u32string codePoints;
    } cases[] = {
        {"", U""},
        {"A", U"A"},
        {"\u00E9", U"\u00E9"},
        {"\u20AC1", U"\u20AC1"},
        {"\U0001F600", U"\U0001F600"},
        {"a\u0628\uFEFC\U0010FFFF", U"a\u0628\uFEFC\U0010FFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8::Decode(c.text), c.codePoints);
        EXPECT_EQ(Utf8::Encode(c.codePoints), c.text);
        EXPECT_EQ(Utf8::Length(c.text), c.codePoints.size());
    }
}

TEST(Utf8Test, MalformedBytesReadAsReplacementCharacters) {
    // A sequence cut short gives one U+FFFD for its valid start, so E2 82 before A reads as U+FFFD
    // and A. In ED A0 80 the second byte cannot follow the first, so each byte counts alone and
    // gives three. The split literals keep A and b from being read as further hex digits.
    const struct {
        const char* name;
        std::string bytes;
        std::u32string codePoints;
    } cases[] = {
        {"cut short at the end", "a\xC3", U"a\uFFFD"},
        {"cut short before a letter",
         "\xE2\x82"
         "A",
         U"\uFFFDA"},
        {"stray continuation",
         "\x80"
         "b",
         U"\uFFFDb"},
        {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(c.bytes), c.codePoints);
        EXPECT_EQ(Utf8::Length(c.bytes), c.codePoints.size());
    }
    // Surrogates and values past U+10FFFF have no UTF-8 form, so encoding replaces them too.
    EXPECT_EQ(Utf8::Encode(std::u32string{U'a', char32_t{0xD800}, char32_t{0x110000}}), "a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
