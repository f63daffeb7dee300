/*
 * Loads a text file whole and strips a UTF-8 byte-order mark, which would otherwise stick to the
 * first word of the text.
 */
#include "engine/assets/TextAsset.h"

#include "engine/platform/File.h"

namespace engine {

std::unique_ptr<TextAsset> TextAsset::FromFile(const std::filesystem::path& file, std::string name) {
    std::string text = File::ReadAllText(file);
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return std::unique_ptr<TextAsset>(new TextAsset(std::move(name), std::move(text)));
}

}  // namespace engine
