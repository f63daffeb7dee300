#include "engine/render/detail/FontFace.h"

namespace engine::detail {

FontFace::FontFace(std::string file, int index, FcCharSet* characters)
    : file_(std::move(file)), index_(index), characters_(characters ? FcCharSetCopy(characters) : nullptr) {}

bool FontFace::Has(char32_t codePoint) const {
    return characters_ && FcCharSetHasChar(characters_.get(), codePoint);
}

void FontFace::CharSetRelease::operator()(FcCharSet* characters) const {
    FcCharSetDestroy(characters);
}

}  // namespace engine::detail
