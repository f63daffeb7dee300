/*
 * Checks how the engine chooses its folders and builds paths inside them. A folder given on the
 * command line comes first, then the environment, then a default; a running engine reports the
 * folders it was started with. Inside joins a name to a root and throws a Fault for a name that
 * could lead out of it or has more than one spelling.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using engine::Paths;

TEST(PathsTest, UserDataFolderFollowsTheCommandLineThenXdgThenHome) {
    quintile::test::ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", "/xdg");
    environment.Set("HOME", "/home/player");
    EXPECT_EQ(Paths::ResolveUserDataDir("/given"), "/given");
    EXPECT_EQ(Paths::ResolveUserDataDir({}), "/xdg/quintile");
    // An empty XDG_DATA_HOME counts as unset, so HOME decides.
    environment.Set("XDG_DATA_HOME", "");
    EXPECT_EQ(Paths::ResolveUserDataDir({}), "/home/player/.local/share/quintile");
}

TEST(PathsTest, AssetRootFollowsTheCommandLineThenTheEnvironmentThenTheFallback) {
    engine::testing::Harness harness;
    quintile::test::ScopedEnvironment environment;
    environment.Set("QUINTILE_ASSETS", "/from/environment");
    EXPECT_EQ(Paths::ResolveAssetRoot("/given"), "/given");
    EXPECT_EQ(Paths::ResolveAssetRoot({}), "/from/environment");
    environment.Set("QUINTILE_ASSETS", std::nullopt);
    // Nothing lies next to the test program, so the fallback is the first folder that exists.
    EXPECT_EQ(Paths::ResolveAssetRoot({}, harness.DataDir()), harness.DataDir());
}

TEST(PathsTest, FoldersOfTheRunningEngine) {
    const quintile::test::AssetFolder assets;
    engine::testing::Harness harness(assets.Root());
    // The folder is removed first, so finding it later shows that asking for the path made it.
    std::filesystem::remove_all(harness.DataDir());
    EXPECT_EQ(Paths::PersistentDataPath(), harness.DataDir());
    EXPECT_TRUE(engine::File::DirectoryExists(harness.DataDir())) << "made on first use";
    EXPECT_EQ(Paths::DataPath(), assets.Root());
    EXPECT_EQ(Paths::StreamingAssetsPath(), assets.Root() / "StreamingAssets");
}

TEST(PathsTest, InsideAcceptsOnlyPlainNamesBelowTheRoot) {
    EXPECT_EQ(Paths::Inside("/assets", "Font/FZZDHJW"), "/assets/Font/FZZDHJW");
    EXPECT_EQ(Paths::Inside("/assets", "prefab"), "/assets/prefab");
    // The last name needs its length given: built from the bare literal, the view would end at the
    // zero byte and hold the acceptable name "a". Font/../../etc climbs out only at its second
    // step, so looking at the start of a name is not enough.
    const std::string_view bads[] = {"",        "/etc",  "../etc", "Font/../../etc",           "Font/./x",
                                     "Font//x", "Font/", "a\\b",   std::string_view("a\0b", 3)};
    for (const std::string_view bad : bads) {
        EXPECT_THROW(Paths::Inside("/assets", bad), engine::Fault) << bad;
    }
}

}  // namespace
