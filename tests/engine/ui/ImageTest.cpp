/*
 * Checks the meshes that an image builds for its filled, plain, aspect-preserving and sliced
 * forms. Instead of comparing vertex lists, the tests reduce a mesh to its covered area and
 * centroid, or to its distinct columns of x and texture u, so the order of vertices and triangles
 * does not matter. Boxes have their pivot at the lower left unless a test moves it, which makes
 * local units run from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"

using engine::Image;
using engine::Vector2;

namespace {

struct Coverage {
    float area = 0.0f;
    Vector2 centroid{0.0f};
};

/// Area of the mesh's triangles and where their mass lies, in local units.
Coverage Measure(const engine::Mesh& mesh) {
    Coverage coverage;
    // Sum of the triangle centroids weighted by area; divided by the total area it gives the
    // centroid of the whole mesh.
    Vector2 moment{0.0f};
    // Three indices form a triangle. Writing the bound as i + 2 keeps an empty index list from
    // wrapping below zero, as size() - 2 would.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a(mesh.vertices[mesh.indices[i]].position);
        const Vector2 b(mesh.vertices[mesh.indices[i + 1]].position);
        const Vector2 c(mesh.vertices[mesh.indices[i + 2]].position);
        // Half the cross product of two edges. Taking the absolute value makes the winding
        // irrelevant, but triangles that overlap are counted twice.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        coverage.area += area;
        moment += (a + b + c) / 3.0f * area;
    }
    // An empty mesh keeps the centroid at (0, 0) instead of dividing by zero.
    if (coverage.area > 0.0f) coverage.centroid = moment / coverage.area;
    return coverage;
}

Image* MakeImage(Vector2 size) {
    engine::GameObject* object = quintile::test::MakeBox("Bar", quintile::test::MakeCanvas(), {0, 0}, size);
    return object->AddComponent<Image>();
}

TEST(ImageTest, AFilledImageAtAQuarterCoversAQuarterFromItsOrigin) {
    // Centroids as fractions of the 200 × 100 rectangle; radial fills sweep clockwise from their origin.
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        Vector2 centroid;
    };
    // A quarter from the left covers x from 0 to 50 of 200, whose middle is 25, or 0.125 of the
    // width. A radial quarter clockwise from the bottom fills the lower left quadrant, whose
    // middle is (50, 25), or (0.25, 0.25).
    const Case cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, {0.125f, 0.5f}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, {0.875f, 0.5f}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0, {0.5f, 0.125f}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, {0.5f, 0.875f}},
        {"radial from the bottom", Image::FillMethod::Radial360, 0, {0.25f, 0.25f}},
        {"radial from the right", Image::FillMethod::Radial360, 1, {0.75f, 0.25f}},
        {"radial from the top", Image::FillMethod::Radial360, 2, {0.75f, 0.75f}},
        {"radial from the left", Image::FillMethod::Radial360, 3, {0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness harness;
        Image* image = MakeImage({200, 100});
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = 0.25f;
        const Coverage quarter = Measure(image->GetMesh());
        EXPECT_NEAR(quarter.area, 200.0f * 100.0f / 4.0f, 0.5f);
        // The box's pivot is its lower-left corner, so local units run from (0, 0).
        EXPECT_NEAR(quarter.centroid.x / 200.0f, c.centroid.x, 1e-3f);
        EXPECT_NEAR(quarter.centroid.y / 100.0f, c.centroid.y, 1e-3f);

        // The same image is refilled, so GetMesh has to reflect the new amount and not hand back
        // the quarter.
        image->fillAmount = 1.0f;
        EXPECT_NEAR(Measure(image->GetMesh()).area, 20000.0f, 0.5f);
        image->fillAmount = 0.0f;
        EXPECT_TRUE(image->GetMesh().indices.empty());
    }
}

TEST(ImageTest, WithoutASpriteTheRectangleIsDrawnInTheColour) {
    engine::testing::Harness harness;
    Image* image = MakeImage({200, 100});
    image->color = {1.0f, 0.0f, 0.0f, 0.5f};
    const engine::Mesh& mesh = image->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(Measure(mesh).area, 20000.0f, 1e-3f);
    // An alpha of 0.5 is 127.5 in bytes and is expected to round up to 128.
    for (const auto& vertex : mesh.vertices) EXPECT_EQ(vertex.color, (engine::Color32{255, 0, 0, 128}));
}

TEST(ImageTest, SpriteSizeGivesTheNativeSizeAndTheKeptProportions) {
    engine::testing::Harness harness;
    const auto wide = engine::Sprite::Blank("Element_3", 100, 50);
    Image* image = MakeImage({100, 100});
    // Puts local zero at the centre. The 100 by 50 sprite fits the 100 by 100 box at full width
    // with a height of 50, so y must run from -25 to 25.
    image->GetGameObject()->GetRectTransform()->pivot = {0.5f, 0.5f};
    image->sprite = wide.get();
    image->preserveAspect = true;
    const engine::Mesh& mesh = image->GetMesh();
    float bottom = 1e9f;
    float top = -1e9f;
    for (const auto& vertex : mesh.vertices) {
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    EXPECT_FLOAT_EQ(bottom, -25.0f) << "a wide sprite is centred by the pivot in its own height";
    EXPECT_FLOAT_EQ(top, 25.0f);

    image->SetNativeSize();
    EXPECT_EQ(image->GetGameObject()->GetRectTransform()->GetRect().Size(), Vector2(100, 50));
}

/// The distinct x positions and texture u of a mesh's vertices, left to right.
std::pair<std::set<float>, std::set<float>> Columns(const engine::Mesh& mesh) {
    // Sets merge equal floats without tolerance, so quads that meet must share exactly the same
    // coordinate or an extra column appears.
    std::pair<std::set<float>, std::set<float>> columns;
    for (const auto& vertex : mesh.vertices) {
        columns.first.insert(vertex.position.x);
        columns.second.insert(vertex.uv.x);
    }
    return columns;
}

TEST(ImageTest, ASlicedImageKeepsTheSpriteBorderAndStretchesTheMiddle) {
    // A 120 × 120 sprite with 28 pixels of border on every side, as the rounded panel sprite.
    quintile::test::AssetFolder folder;
    // The image and its border description must both be on disk before FromFile loads the sprite.
    quintile::test::AssetFolder::WritePng(folder.Root() / "Panel.png", 120, 120);
    quintile::test::AssetFolder::WriteText(folder.Root() / "Panel.meta",
                                           R"({"border": {"left": 28, "bottom": 28, "right": 28, "top": 28}})");
    engine::testing::Harness harness;
    const auto panel = engine::Sprite::FromFile(folder.Root() / "Panel.png", "Panel");
    const auto plain = engine::Sprite::Blank("Plain", 120, 120);
    // Texture positions of the cuts: 28 / 120 is about 0.233 and its mirror about 0.767. They
    // depend on the sprite alone and stay the same at whatever size the image is drawn.
    const std::set<float> spriteCuts{0.0f, 28.0f / 120.0f, 1.0f - 28.0f / 120.0f, 1.0f};
    struct Case {
        const char* name;
        const engine::Sprite* sprite;
        Vector2 size;
        bool fillCenter;
        std::size_t quads;
        std::set<float> cuts;
        std::set<float> fractions;
    };
    // At 480 wide the right border starts at 480 - 28 = 452. At 40 wide the two borders need 56,
    // so each shrinks to 28 * 40 / 56 = 20 and they meet; the middle column vanishes and 2 columns
    // by 3 rows leave 6 quads. All four texture cuts remain, since both inner ones now fall on x =
    // 20.
    const Case cases[] = {
        {"wider and taller than the sprite", panel.get(), {480, 340}, true, 9, {0, 28, 452, 480}, spriteCuts},
        {"the frame alone", panel.get(), {480, 340}, false, 8, {0, 28, 452, 480}, spriteCuts},
        {"narrower than both borders: they shrink and meet", panel.get(), {40, 340}, true, 6, {0, 20, 40}, spriteCuts},
        {"a sprite without a border stretches whole", plain.get(), {480, 340}, true, 1, {0, 480}, {0, 1}},
    };
    for (const Case& c : cases) {
        Image* image = MakeImage(c.size);
        image->sprite = c.sprite;
        image->type = Image::Type::Sliced;
        image->fillCenter = c.fillCenter;
        const engine::Mesh& mesh = image->GetMesh();
        // Quads do not share vertices, so there are four for each.
        EXPECT_EQ(mesh.vertices.size(), 4 * c.quads) << c.name;
        const auto [cuts, fractions] = Columns(mesh);
        EXPECT_EQ(cuts, c.cuts) << c.name;
        EXPECT_EQ(fractions, c.fractions) << c.name;
        // The hole left without a centre is the size less 28 on both sides: 424 by 284, or 120416,
        // out of 163200, which leaves 42784 for the frame.
        const float middle = c.fillCenter ? 0.0f : (c.size.x - 56) * (c.size.y - 56);
        EXPECT_NEAR(Measure(mesh).area, c.size.x * c.size.y - middle, 1e-2f) << c.name;
    }
}

}  // namespace
