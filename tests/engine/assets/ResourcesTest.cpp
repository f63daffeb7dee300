/*
 * Loads assets through Resources by a path without extension, where the requested type decides
 * which kind of file counts. The first test reads the game's own asset folder to check its fonts,
 * the second a temporary folder with one template and one text.
 */
#include "engine/assets/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"

namespace {

using engine::FontAsset;
using engine::Resources;

TEST(ResourcesTest, GameFontsMapToInstalledFamilies) {
    // Uses the real assets of the source tree, so this test also needs the listed font family to
    // be known for both paths.
    engine::testing::Harness harness(std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets");
    for (const char* path : {"Font/FZZDHJW", "Font/MSYHTTF"}) {
        const FontAsset& font = Resources::Load<FontAsset>(path);
        EXPECT_EQ(font.Name(), path);
        EXPECT_THAT(font.Families(), testing::Contains(testing::StartsWith("Noto Sans CJK SC"))) << path;
        // The same address comes back, so a reference from an earlier load stays usable and the
        // font is not built again.
        EXPECT_EQ(&Resources::Load<FontAsset>(path), &font) << "read once";
    }
}

TEST(ResourcesTest, AssetsLoadByPathAndAMissingOneIsATypedFault) {
    const quintile::test::AssetFolder assets;
    quintile::test::AssetFolder::WriteText(assets.ResourcesFolder() / "UI" / "Hint.json", R"({"name": "Hint"})");
    quintile::test::AssetFolder::WriteText(assets.ResourcesFolder() / "AssetBundleConfig.txt", "prefab\nimage\n");
    engine::testing::Harness harness(assets.Root());
    // "UI/Hint" finds Hint.json when a prefab is asked for; the same path asked for as a sprite
    // below is a missing asset.
    EXPECT_EQ(Resources::Load<engine::Prefab>("UI/Hint").Instantiate()->name, "Hint");
    EXPECT_EQ(Resources::Load<engine::TextAsset>("AssetBundleConfig").Text(), "prefab\nimage\n");
    EXPECT_THROW(Resources::Load<engine::Sprite>("UI/Hint"), engine::MissingAssetFault) << "a template is no sprite";
    EXPECT_THROW(Resources::Load<FontAsset>("Font/Arial"), engine::MissingAssetFault);
}

}  // namespace
