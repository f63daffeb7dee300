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

}  // namespace

std::string ArabicShaper::Shape(std::string_view line) {
    std::u32string text = Utf8::Decode(line);
    if (std::none_of(text.begin(), text.end(), IsArabic)) return std::string(line);
    std::erase_if(text, IsArabicMark);

    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());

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
                             nullptr) == 0) {
        throw Fault("FriBidi could not order an Arabic line");
    }

    // A ligature takes the place of its first letter and leaves a filler where the second one was.
    std::u32string visual;
    visual.reserve(chars.size());
    for (FriBidiChar c : chars) {
        if (c != FRIBIDI_CHAR_FILL) visual += static_cast<char32_t>(c);
    }
    return Utf8::Encode(visual);
}

}  // namespace engine
