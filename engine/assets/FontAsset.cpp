/*
 * Reads a font description as JSON and keeps its family names in the order of the file, which is
 * their order of preference.
 */
#include "engine/assets/FontAsset.h"

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/JsonText.h"

namespace engine {

std::unique_ptr<FontAsset> FontAsset::FromFile(const std::filesystem::path& file, std::string name) {
    std::vector<std::string> families;
    try {
        // A missing key or a value that is not a list of strings raises the JSON exception handled
        // below.
        families = json::Parse(File::ReadAllText(file)).at("families").get<std::vector<std::string>>();
    } catch (const json::Json::exception& error) {
        throw Fault("font '" + file.string() + "' does not read: " + error.what());
    }
    if (families.empty()) throw Fault("font '" + file.string() + "' names no family");
    return std::unique_ptr<FontAsset>(new FontAsset(std::move(name), std::move(families)));
}

}  // namespace engine
