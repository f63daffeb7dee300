// Every localised caption of the shipped screens has its line in every language's text table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "model/LanguageManager.h"
#include "tests/support/ObjectFiles.h"

namespace {

namespace fs = std::filesystem;

/// Text line id → the first scene or template that shows it.
void CollectCaptionIds(const nlohmann::json& value, const std::string& where, std::map<int, std::string>& ids) {
    if (value.is_object()) {
        if (value.value("type", "") == "Multi_Language_Text") ids.emplace(value.value("id", -1), where);
        for (const auto& member : value) CollectCaptionIds(member, where, ids);
    } else if (value.is_array()) {
        for (const auto& member : value) CollectCaptionIds(member, where, ids);
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(TextTableTest, EveryCaptionIdHasAFilledLineInTheTableOfEveryLocalisedEntry) {
    const fs::path assets = fs::path(QUINTILE_SOURCE_DIR) / "assets";
    std::map<int, std::string> ids;
    for (const fs::path& file : quintile::test::ObjectFiles(assets)) {
        CollectCaptionIds(nlohmann::json::parse(engine::File::ReadAllText(file)), fs::relative(file, assets).string(),
                          ids);
    }
    ASSERT_FALSE(ids.empty());

    // Entry 0 shows the templates' own texts; every other entry replaces them with its table's line, and a
    // missing or empty line would leave English on the screen.
    const auto names = LanguageManager{}.languageNames;
    std::vector<std::string> faults;
    for (std::size_t entry = 1; entry < names.size(); ++entry) {
        const fs::path table = assets / "Android" / "txt" / (names[entry] + ".txt");
        const std::vector<std::string> lines = Lines(engine::File::ReadAllText(table));
        for (const auto& [id, where] : ids) {
            const bool filled = id >= 0 && static_cast<std::size_t>(id) < lines.size() &&
                                lines[static_cast<std::size_t>(id)].find_first_not_of(" \r") != std::string::npos;
            if (!filled) faults.push_back(names[entry] + " line " + std::to_string(id) + " (shown in " + where + ")");
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
