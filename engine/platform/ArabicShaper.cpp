#include "engine/platform/ArabicShaper.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>

#include "engine/platform/Utf8.h"
#include "engine/runtime/Fault.h"

namespace engine {
namespace {

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE);
}

bool IsArabicMark(char32_t c) {
    return IsArabic(c) && fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM;
}

/// A colour tag of the line. One the line closes without opening was opened by the text before it
/// (`open` empty); one it opens without closing stays open for the text after it.
struct Tag {
    std::u32string open;
    std::u32string close;
};

/// The line with its colour tags taken out: each character knows the tags around it, outermost first.
struct Markup {
    std::u32string text;
    std::vector<std::vector<std::size_t>> enclosing;
    std::vector<Tag> tags;
    std::vector<std::size_t> openAtStart;
    std::vector<std::size_t> openAtEnd;
};

Markup TakeOutTags(std::u32string_view line) {
    constexpr std::u32string_view opening = U"<color=";
    constexpr std::u32string_view closing = U"</color>";
    Markup markup;
    std::vector<std::size_t> open;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::u32string_view rest = line.substr(i);
        const std::size_t end = rest.starts_with(opening) ? rest.find(U'>') : std::u32string_view::npos;
        if (end != std::u32string_view::npos) {
            open.push_back(markup.tags.size());
            markup.tags.push_back({std::u32string(rest.substr(0, end + 1)), std::u32string(closing)});
            i += end + 1;
        } else if (rest.starts_with(closing)) {
            if (open.empty()) {
                // Opened before this line: it holds everything so far, outside all else.
                const std::size_t inherited = markup.tags.size();
                markup.tags.push_back({U"", std::u32string(closing)});
                for (auto& tags : markup.enclosing) tags.insert(tags.begin(), inherited);
                markup.openAtStart.insert(markup.openAtStart.begin(), inherited);
            } else {
                open.pop_back();
            }
            i += closing.size();
        } else {
            markup.text += line[i];
            markup.enclosing.push_back(open);
            ++i;
        }
    }
    markup.openAtEnd = open;
    return markup;
}

/// Closes and opens tags so that exactly `wanted` are open. A tag opened before the line cannot be
/// opened again once closed; the characters it would still hold go uncoloured.
void MoveToTags(std::u32string& out, std::vector<std::size_t>& current, const std::vector<std::size_t>& wanted,
                const std::vector<Tag>& tags) {
    std::size_t shared = 0;
    while (shared < current.size() && shared < wanted.size() && current[shared] == wanted[shared]) ++shared;
    while (current.size() > shared) {
        out += tags[current.back()].close;
        current.pop_back();
    }
    for (std::size_t k = shared; k < wanted.size(); ++k) {
        if (tags[wanted[k]].open.empty()) continue;
        out += tags[wanted[k]].open;
        current.push_back(wanted[k]);
    }
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view line) {
    const std::u32string decoded = Utf8::Decode(line);
    if (std::none_of(decoded.begin(), decoded.end(), IsArabic)) return std::string(line);
    // Tags are not text: shaped or reordered they would be mirrored and moved, so they go back in
    // around the same characters once those stand in visual order.
    Markup markup = TakeOutTags(decoded);
    for (std::size_t i = markup.text.size(); i-- > 0;) {
        if (!IsArabicMark(markup.text[i])) continue;
        markup.text.erase(i, 1);
        markup.enclosing.erase(markup.enclosing.begin() + static_cast<std::ptrdiff_t>(i));
    }

    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    std::vector<FriBidiChar> chars(markup.text.begin(), markup.text.end());
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());
    std::vector<FriBidiStrIndex> logicalAt(chars.size());
    for (std::size_t i = 0; i < logicalAt.size(); ++i) logicalAt[i] = static_cast<FriBidiStrIndex>(i);

    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        throw Fault("FriBidi could not order an Arabic line");
    }
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), chars.data());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, levels.data(), chars.data(),
                             logicalAt.data()) == 0) {
        throw Fault("FriBidi could not order an Arabic line");
    }

    std::u32string visual;
    visual.reserve(decoded.size());
    std::vector<std::size_t> open = markup.openAtStart;
    for (std::size_t v = 0; v < chars.size(); ++v) {
        // A ligature takes the place of its first letter and leaves a filler where the second one was.
        if (chars[v] == FRIBIDI_CHAR_FILL) continue;
        MoveToTags(visual, open, markup.enclosing[static_cast<std::size_t>(logicalAt[v])], markup.tags);
        visual += static_cast<char32_t>(chars[v]);
    }
    MoveToTags(visual, open, markup.openAtEnd, markup.tags);
    return Utf8::Encode(visual);
}

}  // namespace engine
