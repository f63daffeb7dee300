#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

/// One installed face: its file, its index inside a collection, and the characters it has when fontconfig
/// told them.
class FontFace {
public:
    /// Takes a reference on `characters`, which may be null (not known).
    FontFace(std::string file, int index, FcCharSet* characters);

    const std::string& File() const { return file_; }
    int Index() const { return index_; }
    bool KnowsCharacters() const { return characters_ != nullptr; }
    /// False when the characters are not known.
    bool Has(char32_t codePoint) const;

private:
    struct CharSetRelease {
        void operator()(FcCharSet* characters) const;
    };

    std::string file_;
    int index_;
    std::unique_ptr<FcCharSet, CharSetRelease> characters_;
};

/// Appends the face unless `faces` holds the same one (file and index) already.
void AddNewFace(std::vector<FontFace>& faces, FontFace face);

}  // namespace engine::detail
