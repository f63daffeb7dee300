/*
 * Holds one font face with its own reference on fontconfig's character set, and adds faces to a
 * list without duplicates.
 */
#include "engine/render/detail/FontFace.h"

#include <algorithm>

namespace engine::detail {

// FcCharSetCopy only raises the reference count; CharSetRelease gives that reference back through
// FcCharSetDestroy when the face goes.
FontFace::FontFace(std::string file, int index, FcCharSet* characters)
    : file_(std::move(file)), index_(index), characters_(characters ? FcCharSetCopy(characters) : nullptr) {}

void AddNewFace(std::vector<FontFace>& faces, FontFace face) {
    const bool held = std::any_of(faces.begin(), faces.end(), [&](const FontFace& other) {
        return other.File() == face.File() && other.Index() == face.Index();
    });
    if (!held) faces.push_back(std::move(face));
}

bool FontFace::Has(char32_t codePoint) const {
    return characters_ && FcCharSetHasChar(characters_.get(), codePoint);
}

void FontFace::CharSetRelease::operator()(FcCharSet* characters) const {
    FcCharSetDestroy(characters);
}

}  // namespace engine::detail
