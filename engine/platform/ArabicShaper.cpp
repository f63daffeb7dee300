/*
 * Prepares Arabic text in two separate steps built on FriBidi. Shape works on a loaded line: it
 * sets colour tags and Arabic marks aside, joins the remaining letters in place and puts the tags
 * back, still in reading order. Order works on a paragraph already split into lines and returns
 * index maps for drawing it. Both take their embedding levels from ResolveLevels, and a FriBidi
 * failure surfaces as a Fault.
 */
#include "engine/platform/ArabicShaper.h"

#include <algorithm>
#include <numeric>

#include <fribidi.h>

#include "engine/platform/Utf8.h"
#include "engine/runtime/Fault.h"

namespace engine {
namespace {

// The character counts and buffers handed to FriBidi assume one element per code point, with the
// same width on both sides.
static_assert(sizeof(FriBidiChar) == sizeof(char32_t));

// Both tests are needed: the bidi type alone would also match combining marks of other scripts,
// which Shape keeps.
bool IsArabicMark(char32_t c) {
    return ArabicShaper::IsArabic(c) && fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM;
}

/// A paragraph's bidi types and resolved levels.
struct Levels {
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    // Starts as neutral, which lets FriBidi pick the direction from the text; the call in
    // ResolveLevels overwrites it with the resolved one.
    FriBidiParType direction = FRIBIDI_PAR_ON;
};

Levels ResolveLevels(const std::vector<FriBidiChar>& chars) {
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    Levels resolved{std::vector<FriBidiCharType>(chars.size()), std::vector<FriBidiLevel>(chars.size())};
    std::vector<FriBidiBracketType> brackets(chars.size());
    fribidi_get_bidi_types(chars.data(), length, resolved.types.data());
    // Bracket types are derived from the bidi types, so those must be filled first.
    fribidi_get_bracket_types(chars.data(), length, resolved.types.data(), brackets.data());
    // FriBidi returns the highest level plus one, so 0 can only mean failure.
    if (fribidi_get_par_embedding_levels_ex(resolved.types.data(), brackets.data(), length, &resolved.direction,
                                            resolved.levels.data()) == 0) {
        throw Fault("FriBidi could not resolve the direction of an Arabic text");
    }
    return resolved;
}

/// A colour tag of the line and the index of the character it stands before.
struct Tag {
    // Counts the characters kept so far, without tags and dropped marks, so it indexes `chars` and
    // not the decoded line.
    std::size_t before;
    // A view into the decoded line, which has to outlive the tag.
    std::u32string_view markup;
};

}  // namespace

bool ArabicShaper::IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE);
}

std::string ArabicShaper::Shape(std::string_view line) {
    const std::u32string decoded = Utf8::Decode(line);
    if (std::none_of(decoded.begin(), decoded.end(), IsArabic)) return std::string(line);
    // Tags are taken out, so that letters on both sides of one join, and go back before the same
    // characters: with the order unchanged, every space stays where it was written.
    constexpr std::u32string_view opening = U"<color=";
    constexpr std::u32string_view closing = U"</color>";
    const std::u32string_view source = decoded;
    std::vector<FriBidiChar> chars;
    std::vector<Tag> tags;
    for (std::size_t i = 0; i < source.size();) {
        const std::u32string_view rest = source.substr(i);
        std::size_t tagLength = rest.starts_with(closing) ? closing.size() : 0;
        // For "<color=red>" the '>' is at 10, so the tag is 11 characters long. An opening without
        // '>' gives 0 and is kept as ordinary text.
        if (rest.starts_with(opening)) tagLength = rest.find(U'>') + 1;  // npos + 1 is 0: no tag
        if (tagLength > 0) {
            tags.push_back({chars.size(), rest.substr(0, tagLength)});
            i += tagLength;
            continue;
        }
        if (!IsArabicMark(source[i])) chars.push_back(source[i]);
        ++i;
    }

    Levels resolved = ResolveLevels(chars);
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(resolved.types.data(), length, resolved.levels.data(), joining.data());
    // Shaping rewrites `chars` in place without changing its length, so the positions stored in
    // `tags` still hold.
    fribidi_shape(FRIBIDI_FLAGS_ARABIC, resolved.levels.data(), length, joining.data(), chars.data());

    std::u32string shaped;
    shaped.reserve(decoded.size());
    auto tag = tags.begin();
    // Runs one step past the last character so that tags at the end of the line are written too:
    // with three letters between two tags, the closing tag has `before` 3 and is added when i is
    // 3.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        for (; tag != tags.end() && tag->before == i; ++tag) shaped += tag->markup;
        // A ligature takes the place of its first letter and leaves a filler where the second one was.
        if (i < chars.size() && chars[i] != FRIBIDI_CHAR_FILL) shaped += static_cast<char32_t>(chars[i]);
    }
    return Utf8::Encode(shaped);
}

ArabicShaper::DisplayOrder ArabicShaper::Order(std::u32string_view paragraph, std::span<const std::size_t> lineEnds) {
    std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    Levels resolved = ResolveLevels(chars);
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    // Replaces mirrored characters in place but leaves them in logical order; only `map` is
    // reordered below.
    fribidi_shape_mirroring(resolved.levels.data(), length, chars.data());

    std::vector<FriBidiStrIndex> map(chars.size());
    // FriBidi permutes the entries it is given, so the map must start as the identity. Five
    // right-to-left letters with line ends 3 and 5 turn 0 1 2 3 4 into 2 1 0 4 3.
    std::iota(map.begin(), map.end(), FriBidiStrIndex{0});
    std::size_t lineBegin = 0;
    for (const std::size_t lineEnd : lineEnds) {
        // An empty line has nothing to reorder and is skipped. The null argument is the optional
        // visual string, since the map alone is enough here.
        if (lineEnd > lineBegin && fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, resolved.types.data(),
                                                        static_cast<FriBidiStrIndex>(lineEnd - lineBegin),
                                                        static_cast<FriBidiStrIndex>(lineBegin), resolved.direction,
                                                        resolved.levels.data(), nullptr, map.data()) == 0) {
            throw Fault("FriBidi could not order a line of Arabic text");
        }
        lineBegin = lineEnd;
    }

    DisplayOrder order;
    order.rightToLeft = FRIBIDI_IS_RTL(resolved.direction);
    order.logicalAt.reserve(map.size());
    for (const FriBidiStrIndex logical : map) order.logicalAt.push_back(static_cast<std::size_t>(logical));
    // Stays in logical order, so the character drawn at place i is shown[logicalAt[i]].
    order.shown.assign(chars.begin(), chars.end());
    return order;
}

}  // namespace engine
