/*
 * Checks font matches that are kept in a file between runs. One object plays a run: Add hands it a
 * match, which it saves, and a second object on the same path stands for a later run. In between,
 * a test may change the fonts, the environment or the file itself, and Find must then give
 * nothing. Further tests cover a file that cannot be written and the note that fallback faces were
 * needed.
 */
#include "engine/render/detail/RememberedFontMatches.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/AssetFolder.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using engine::detail::RememberedFontMatches;
using quintile::test::AssetFolder;

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

/// A configuration whose one font folder is `fonts`.
std::unique_ptr<FcConfig, ConfigRelease> ConfigOver(const std::filesystem::path& fonts) {
    // FcConfigCreate gives an empty configuration, so the machine's own font folders play no part.
    std::unique_ptr<FcConfig, ConfigRelease> config(FcConfigCreate());
    const std::string text = "<fontconfig><dir>" + fonts.string() + "</dir></fontconfig>";
    EXPECT_TRUE(FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue));
    return config;
}

/// Dates the path an hour back, so that a change made within the file system's clock tick still shows.
void Age(const std::filesystem::path& path) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

}  // namespace

TEST(RememberedFontMatchesTest, AMatchIsBelievedInALaterRunOnlyWhileNothingItDependsOnHasChanged) {
    // Each case makes one change between the two runs, and found tells whether the match may
    // survive it.
    const struct {
        const char* change;
        std::function<void(const std::filesystem::path& root, quintile::test::ScopedEnvironment&)> make;
        bool found;
    } cases[] = {
        {"nothing", [](const auto&, auto&) {}, true},
        {"the matched file",
         [](const auto& root, auto&) { AssetFolder::WriteText(root / "fonts/deep/Face.ttf", "other"); }, false},
        {"a font added two folders down",
         [](const auto& root, auto&) { AssetFolder::WriteText(root / "fonts/deep/New.ttf", "new"); }, false},
        {"a folder added to the font folder",
         [](const auto& root, auto&) { std::filesystem::create_directory(root / "fonts/more"); }, false},
        {"the language fontconfig matches for",
         [](const auto&, auto& environment) { environment.Set("FC_LANG", "ja"); }, false},
        {"the file cut short",
         [](const auto& root, auto&) {
             std::filesystem::resize_file(root / "matches", std::filesystem::file_size(root / "matches") - 1);
         },
         false},
        {"the file holding something else",
         [](const auto& root, auto&) { AssetFolder::WriteText(root / "matches", "{}\n"); }, false},
        {"the file gone", [](const auto& root, auto&) { std::filesystem::remove(root / "matches"); }, false},
    };
    for (const auto& [change, make, found] : cases) {
        const AssetFolder folder;
        const std::filesystem::path& root = folder.Root();
        AssetFolder::WriteText(root / "fonts/deep/Face.ttf", "face");
        // Aging comes before Add, so that the state a match is remembered with has old dates and a
        // change made moments later a clearly newer one. A folder's own date moves when an entry
        // is added to it, hence both folders are aged too.
        for (const char* path : {"fonts/deep/Face.ttf", "fonts/deep", "fonts"}) Age(root / path);
        quintile::test::ScopedEnvironment environment;
        environment.Set("FC_LANG", "en");
        {
            // The first run ends with this block, so the later one can know the match only from
            // the file.
            RememberedFontMatches first(root / "matches");
            EXPECT_FALSE(first.Find("Sans:bold")) << change;
            first.Add(*ConfigOver(root / "fonts"), "Sans:bold", {(root / "fonts/deep/Face.ttf").string(), 3});
            ASSERT_TRUE(first.Find("Sans:bold")) << change;
        }
        make(root, environment);
        const RememberedFontMatches later(root / "matches");
        const auto match = later.Find("Sans:bold");
        EXPECT_EQ(match.has_value(), found) << change;
        // A stale or damaged file must leave nothing at all, not just no match for this one
        // pattern.
        EXPECT_EQ(later.Empty(), !found) << change;
        if (match) {
            EXPECT_EQ(match->file, (root / "fonts/deep/Face.ttf").string());
            EXPECT_EQ(match->index, 3);
        }
    }
}

TEST(RememberedFontMatchesTest, AFileThatCannotBeWrittenIsLoggedAndTheMatchKeptForTheRun) {
    const AssetFolder folder;
    AssetFolder::WriteText(folder.Root() / "plain", "a file, not a folder");
    quintile::test::LogRecorder log;
    // No file can be created below plain, because it is a regular file. Add still has to keep the
    // match in memory, where Find gets it.
    RememberedFontMatches matches(folder.Root() / "plain" / "matches");
    matches.Add(*ConfigOver(folder.Root()), "Sans", {"/fonts/Sans.ttf", 0});
    EXPECT_EQ(matches.Find("Sans")->file, "/fonts/Sans.ttf");
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("the font matches are not remembered"), std::string::npos);
}

TEST(RememberedFontMatchesTest, ARunThatNeededFallbackFacesIsRememberedWithItsMatches) {
    const AssetFolder folder;
    const std::filesystem::path file = folder.Root() / "matches";
    const auto config = ConfigOver(folder.Root() / "fonts");
    RememberedFontMatches first(file);
    first.Add(*config, "Sans", {"/fonts/Sans.ttf", 0});
    // Read while the first object is still alive, so Add must have written the file without
    // waiting for the destructor.
    const RememberedFontMatches before(file);
    ASSERT_TRUE(before.Find("Sans"));
    EXPECT_FALSE(before.FallbacksAsked());

    // Noting the fallbacks must bring the file up to date without losing the match added before.
    first.NoteFallbacks(*config);
    const RememberedFontMatches later(file);
    EXPECT_TRUE(later.FallbacksAsked()) << "so the next run reads fontconfig's configuration ahead";
    ASSERT_TRUE(later.Find("Sans"));
    EXPECT_EQ(later.Find("Sans")->file, "/fonts/Sans.ttf");
}
