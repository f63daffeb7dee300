/*
 * Builds labels on a test canvas, switches mesh effects on and checks the vertices that
 * `GetMesh()` returns. The effects are letter spacing, corner gradient, shadow and outline, tested
 * singly and then together, where their order shows in the result. Two further tests cover the
 * limits on effect distances and the style preset taken on enabling. Tests of draw order unroll
 * the mesh with `TriangleStream`, which gives six vertices per quad in the order they are drawn.
 */
#include "text/TextPlus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/testing/Harness.h"
#include "tests/support/UiScene.h"
#include "text/detail/MeshStream.h"

using engine::Color;
using engine::Color32;
using engine::Mesh;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color32 white{255, 255, 255, 255};
constexpr Color32 black{0, 0, 0, 255};

// With the fixed font at size 20 a glyph is 10 wide and 20 tall; a label starts at its box's upper left.
class TextPlusTest : public testing::Test {
protected:
    // Each call makes its own canvas and label, so the cases of a loop share no settings. The
    // centred pivot puts the origin in the middle of the box: the default 200 × 100 box starts its
    // first glyph at (-100, 50).
    TextPlus* Label(std::string content, Vector2 size = {200, 100}) {
        engine::GameObject* object = quintile::test::MakeBox("Label", quintile::test::MakeCanvas(), {0, 0}, size);
        object->GetRectTransform()->pivot = {0.5f, 0.5f};
        auto* label = object->AddComponent<TextPlus>();
        label->fontSize = 20;
        label->wrap = false;
        label->text = std::move(content);
        return label;
    }

    // Returns a copy, so the positions outlast the next rebuild of the label's mesh.
    static std::vector<Vector3> Positions(const Mesh& mesh) {
        std::vector<Vector3> positions;
        for (const UIVertex& vertex : mesh.vertices) positions.push_back(vertex.position);
        return positions;
    }

    engine::testing::Harness harness;
};

TEST_F(TextPlusTest, SpacingShiftsEachGlyphByItsQuadNumberAcrossLines) {
    struct Case {
        const char* text;
        float spacing;
        std::vector<float> lefts;  // x of each quad's top-left vertex
    };
    const Case cases[] = {
        {"abc", 10, {-100, -80, -60}},
        {"a", 10, {-100}},
        {"ab\ncd", 10, {-100, -80, -80, -60}},  // the second line keeps counting: quads 2 and 3
        {"abc", -5, {-100, -95, -90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextPlus* label = Label(c.text);
        // Taken while spacing is still off, as the base that the shifts are measured from.
        const std::vector<Vector3> plain = Positions(label->GetMesh());
        label->m_FontSpacingHandler.m_UseTextSpacing = true;
        label->m_FontSpacingHandler.m_TextSpacing = c.spacing;
        const Mesh& mesh = label->GetMesh();
        // Spacing adds no vertices, and a line break makes no quad: "ab\ncd" has 4 quads and 16
        // vertices.
        ASSERT_EQ(mesh.vertices.size(), 4 * c.lefts.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            // The integer division gives the quad number: vertices 4 to 7 belong to quad 1 and
            // move by one spacing, 8 to 11 by two.
            const float shift = c.spacing * static_cast<float>(i / 4);
            EXPECT_EQ(mesh.vertices[i].position, plain[i] + Vector3(shift, 0, 0)) << "vertex " << i;
        }
        for (std::size_t quad = 0; quad < c.lefts.size(); ++quad) {
            EXPECT_EQ(mesh.vertices[4 * quad].position.x, c.lefts[quad]) << "quad " << quad;
        }
    }
}

TEST_F(TextPlusTest, GradientColoursEachVertexByItsPlaceInTheBox) {
    const Color red{1, 0, 0, 1};
    // A case names one vertex to look at. Quads run top-left, top-right, bottom-right,
    // bottom-left, so with "ab" vertex 0 is the box's top-left corner, 4 the top-left of the
    // second glyph and 5 the box's top-right corner.
    struct Case {
        const char* name;
        std::string text;
        Vector2 box;
        VertexColorHandler::ColorFilterType filter;
        Color topLeft, topRight, bottomLeft, bottomRight;
        Vector2 offset;
        Color label;
        std::size_t vertex;
        Color32 expected;
    };
    using Filter = VertexColorHandler::ColorFilterType;
    const Color b = Color::Black();
    const Color w = Color::White();
    // One line of 20 fills a box 20 high: vertices 0, 1 lie on its top edge, 2, 3 on its bottom edge.
    const Case cases[] = {
        {"overlap, top edge", "ab", {20, 20}, Filter::OverLap, w, w, b, b, {0, 0}, w, 0, white},
        {"overlap, bottom edge", "ab", {20, 20}, Filter::OverLap, w, w, b, b, {0, 0}, w, 3, black},
        // u' = 0.5 at the right edge: halfway is 127.5, which converts to 128 (halves to even).
        {"offset halves u", "ab", {20, 20}, Filter::OverLap, b, w, b, w, {0.5f, 0}, w, 5, {128, 128, 128, 255}},
        {"negative offset pulls right", "ab", {20, 20}, Filter::OverLap, b, w, b, w, {-1, 0}, w, 0, white},
        {"additive saturates",
         "ab",
         {20, 20},
         Filter::Additive,
         {0.2f, 0, 0, 0},
         {0.2f, 0, 0, 0},
         {0.2f, 0, 0, 0},
         {0.2f, 0, 0, 0},
         {0, 0},
         {0.9f, 0.5f, 0.5f, 1},
         0,
         {255, 128, 128, 255}},
        {"additive white corners whiten", "ab", {20, 20}, Filter::Additive, w, w, w, w, {0, 0}, red, 4, white},
        {"tag colours are replaced",
         "<color=red>a</color>b",
         {20, 20},
         Filter::OverLap,
         b,
         b,
         b,
         b,
         {0, 0},
         w,
         0,
         black},
        // No extent on an axis: weight 0 there, so the left (and bottom) colours.
        {"zero width", "ab", {0, 20}, Filter::OverLap, b, w, b, w, {0, 0}, w, 5, black},
        {"zero height", "ab", {20, 0}, Filter::OverLap, w, w, b, b, {0, 0}, w, 0, black},
        {"overlap keeps the larger alpha",
         "ab",
         {20, 20},
         Filter::OverLap,
         Color{0, 0, 1, 0.5f},
         Color{0, 0, 1, 0.5f},
         Color{0, 0, 1, 0.5f},
         Color{0, 0, 1, 0.5f},
         {0, 0},
         Color{1, 0, 0, 0.25f},
         0,
         {128, 0, 128, 128}},
    };
    // The expected colours worked out: for additive, red 0.9 + 0.2 stops at 255 while 0.5 + 0
    // becomes 128. For the half-transparent overlap, blue at alpha 0.5 over red leaves 0.5 of
    // each, 128, and the alpha is the larger of 0.5 and 0.25. With offset -1 the left edge reads
    // the right corners' colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextPlus* label = Label(c.text, c.box);
        label->color = c.label;
        VertexColorHandler& gradient = label->m_VertexColorHandler;
        gradient.m_UseVertexColor = true;
        gradient.m_VertexColorFilter = c.filter;
        gradient.m_VertexTopLeft = c.topLeft;
        gradient.m_VertexTopRight = c.topRight;
        gradient.m_VertexBottomLeft = c.bottomLeft;
        gradient.m_VertexBottomRight = c.bottomRight;
        gradient.m_VertexColorOffset = c.offset;
        const Mesh& mesh = label->GetMesh();
        // Stops the test before the index below could run past the end of a mesh with too few
        // vertices.
        ASSERT_GT(mesh.vertices.size(), c.vertex);
        EXPECT_EQ(mesh.vertices[c.vertex].color, c.expected);
    }
}

// The shadow keeps its default distance of (1, -1). The box spans y from -10 to 10, so the copy's
// top edge lies at 9 and its bottom edge at -11, just outside.
TEST_F(TextPlusTest, ShadowPutsAMovedGradientCopyUnderTheText) {
    TextPlus* label = Label("a", {10, 20});
    label->color = {0, 0, 0, 0.5f};  // plays no part in the shadow
    // Held by value, so it still describes the label without a shadow after the mesh is rebuilt.
    const Mesh plain = label->GetMesh();
    TextShadowHandler& shadow = label->m_TextShadowHandler;
    shadow.m_UseShadow = true;
    shadow.m_ShadowColorTopLeft = shadow.m_ShadowColorTopRight = Color{1, 0, 0, 1};
    shadow.m_ShadowColorBottomLeft = shadow.m_ShadowColorBottomRight = Color{0, 0, 1, 1};
    const Mesh& mesh = label->GetMesh();

    // The copy and the text stay quads of four vertices each, drawn in that order.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Two quads of four vertices unroll to 12 stream entries: 0 to 5 are the shadow and 6 to 11
    // the text. What comes later is drawn on top.
    const std::vector<UIVertex> drawn = text::detail::TriangleStream(mesh);
    ASSERT_EQ(drawn.size(), 12u);
    // The two triangles of a quad by vertex number; entry i of a block corresponds to vertex
    // `stream[i]` of the plain mesh.
    const std::uint32_t stream[] = {0, 1, 2, 2, 3, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        const UIVertex& text = plain.vertices[stream[i]];
        EXPECT_EQ(drawn[i].position, text.position + Vector3(1, -1, 0)) << i;
        EXPECT_EQ(drawn[i].uv, text.uv);
        EXPECT_EQ(drawn[6 + i].position, text.position);
        EXPECT_EQ(drawn[6 + i].color, text.color);
    }
    // Moved one unit down from the top edge: v = 19/20 between blue and red.
    EXPECT_EQ(mesh.vertices[0].color, Color32::From(Color{0.95f, 0, 0.05f, 1}));
    EXPECT_EQ(mesh.vertices[2].color, (Color32{0, 0, 255, 255})) << "below the box clamps to the bottom colour";
}

TEST_F(TextPlusTest, OutlineMakesFourCopiesInOrderUnderTheTextWithScaledAlpha) {
    TextPlus* label = Label("a", {10, 20});
    // Written as a fraction of 255 so that the vertex alpha is 128 exactly and the product below
    // can be checked to the unit.
    label->color = {1, 1, 1, 128.0f / 255.0f};
    const Mesh plain = label->GetMesh();
    TextOutlineHandler& outline = label->m_TextOutlineHandler;
    outline.m_UseOutline = true;
    outline.EffectDistance({2, -3});
    const Mesh& mesh = label->GetMesh();

    ASSERT_EQ(mesh.vertices.size(), 20u);
    const std::vector<UIVertex> drawn = text::detail::TriangleStream(mesh);
    ASSERT_EQ(drawn.size(), 30u);
    // The copies take the distance with its signs combined: (x, y), (x, -y), (-x, y), (-x, -y).
    // The zero offset at the end is the text itself, drawn over all four. Five blocks of one quad
    // make 20 vertices and 30 stream entries.
    const Vector3 offsets[] = {{2, -3, 0}, {2, 3, 0}, {-2, -3, 0}, {-2, 3, 0}, {0, 0, 0}};
    const std::uint32_t stream[] = {0, 1, 2, 2, 3, 0};
    for (std::size_t block = 0; block < 5; ++block) {
        for (std::size_t i = 0; i < 6; ++i) {
            const UIVertex& vertex = drawn[6 * block + i];
            EXPECT_EQ(vertex.position, plain.vertices[stream[i]].position + offsets[block]) << block << "/" << i;
            // (0, 0, 0, 0.5) is alpha 128; over a vertex alpha of 128 that gives 128 × 128 / 255 = 64.
            const Color32 expected = block < 4 ? Color32{0, 0, 0, 64} : plain.vertices[stream[i]].color;
            EXPECT_EQ(vertex.color, expected);
        }
    }
    // Changing the label's colour must reach the copies on the next `GetMesh()`: 128 × 255 / 255 =
    // 128.
    label->color = Color::White();
    EXPECT_EQ(label->GetMesh().vertices[0].color, (Color32{0, 0, 0, 128})) << "over alpha 255";
}

// A glyph has 4 vertices, a shadow doubles the mesh and an outline multiplies it by five. The
// outline also copies the shadow, so both together give 4 × 2 × 5 = 40 per glyph and 80 for "ab".
TEST_F(TextPlusTest, VertexCountsFollowTheEffectsThatAreOn) {
    struct Case {
        const char* text;
        bool shadow;
        bool outline;
        std::size_t vertices;
    };
    const Case cases[] = {
        {"a", false, false, 4}, {"a", true, false, 8},  {"a", false, true, 20},
        {"a", true, true, 40},  {"ab", true, true, 80}, {"", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.shadow ? " shadow" : "") + (c.outline ? " outline" : ""));
        TextPlus* label = Label(c.text);
        label->m_TextShadowHandler.m_UseShadow = c.shadow;
        label->m_TextOutlineHandler.m_UseOutline = c.outline;
        // An extra build before the one that is measured: if effects were applied on top of the
        // previous result, the second count would be larger.
        label->GetMesh();
        EXPECT_EQ(label->GetMesh().vertices.size(), c.vertices) << "rebuilds never accumulate";
    }
}

TEST_F(TextPlusTest, AllPassesRunInOrderSoTheTextComesLastAndSpaced) {
    TextPlus* label = Label("ab");
    label->m_FontSpacingHandler.m_UseTextSpacing = true;
    label->m_FontSpacingHandler.m_TextSpacing = 10;
    label->m_VertexColorHandler.m_UseVertexColor = true;
    label->m_VertexColorHandler.m_VertexColorFilter = VertexColorHandler::ColorFilterType::OverLap;
    // Both top corners are green, so a vertex on the box's top edge is green whatever the bottom
    // corners hold. The asserted vertex lies on that edge.
    label->m_VertexColorHandler.m_VertexTopLeft = label->m_VertexColorHandler.m_VertexTopRight = Color{0, 1, 0, 1};
    label->m_TextShadowHandler.m_UseShadow = true;
    label->m_TextOutlineHandler.m_UseOutline = true;
    const Mesh& mesh = label->GetMesh();

    const std::vector<UIVertex> drawn = text::detail::TriangleStream(mesh);
    // Two glyphs, doubled by the shadow and times five for the outline, are 20 quads or 120
    // entries. Each of the five blocks has 24, and the last, unshifted one starts at 96: shadows
    // at 96 and 102, text at 108 and 114.
    ASSERT_EQ(drawn.size(), 120u);
    const UIVertex& secondGlyph = drawn[120 - 6];  // the text's last quad, its top-left corner
    EXPECT_EQ(secondGlyph.position, Vector3(-80, 50, 0)) << "spaced before the copies were made";
    EXPECT_EQ(secondGlyph.color, (Color32{0, 255, 0, 255})) << "gradient before the copies were made";
    EXPECT_EQ(drawn[96 + 6].position, Vector3(-79, 49, 0)) << "the shadow of the second glyph, under it";
}

// Each axis is limited to -600 to 600 by itself, and both handlers must follow the same rules.
// They start from (1, -1), the value that a change too small to count leaves in place.
TEST_F(TextPlusTest, EffectDistancesAreClampedAndTinyChangesIgnored) {
    struct Case {
        Vector2 set;
        Vector2 stored;
    };
    const Case cases[] = {
        {{700, -900}, {600, -600}},
        {{-601, 599.5f}, {-600, 599.5f}},
        {{1.000001f, -1}, {1, -1}},  // below 0.00001 from the default: kept
        {{1.0001f, -1}, {1.0001f, -1}},
    };
    for (const Case& c : cases) {
        TextShadowHandler shadow;
        shadow.effectDistance(c.set);
        EXPECT_EQ(shadow.effectDistance(), c.stored) << c.set.x << ", " << c.set.y;
        TextOutlineHandler outline;
        outline.EffectDistance(c.set);
        EXPECT_EQ(outline.EffectDistance(), c.stored) << c.set.x << ", " << c.set.y;
    }
}

TEST_F(TextPlusTest, EnablingAppliesTheStylePresetOnlyWhileLocalisationIsOn) {
    using Style = LocalizationTextHandler::TextStyleCN;
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    struct Case {
        const char* name;
        bool use;
        Style style;
        const char* font;
        int size;
        Color color;
    };
    const Case cases[] = {
        {"system title", true, Style::系统标题, "Font/FZZDHJW", 35, {0, 0, 1, 1}},
        {"second tip title", true, Style::二级弹框, "Font/FZZDHJW", 25, yellow},
        {"small tip title", true, Style::小标题, "Font/MSYHTTF", 25, yellow},
        {"no style: black only", true, Style::默认, "Template", 40, Color::Black()},
        {"localisation off", false, Style::小标题, "Template", 40, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextPlus* label = Label("a");
        engine::GameObject* object = label->GetGameObject();
        // The label is switched off while its template values and the handler are set, so that the
        // enabling below is what applies the preset. The odd font name and size show whether the
        // preset overwrote them.
        object->SetActive(false);
        label->font = "Template";
        label->fontSize = 40;
        label->color = {0.5f, 0.5f, 0.5f, 1};
        label->m_LocalizationTextHandler.m_UseLocalization = c.use;
        label->m_LocalizationTextHandler.m_TextStyleCN = c.style;
        object->SetActive(true);
        EXPECT_EQ(label->font, c.font);
        EXPECT_EQ(label->fontSize, c.size);
        EXPECT_EQ(label->color, c.color);
        // Compared as bytes too, since that is the form in which vertices carry colours.
        EXPECT_EQ(Color32::From(label->color), Color32::From(c.color));

        // Undoes the preset's colour, so the check after the second enabling can't pass on what
        // the first one left. With localisation off this grey is also the expected result.
        label->color = {0.5f, 0.5f, 0.5f, 1};
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(label->color, c.color) << "every enabling applies it again";
    }
    // Pins the fractions to whole bytes: 0.92156863 × 255 = 235 and 0.015686275 × 255 = 4.
    EXPECT_EQ(Color32::From(yellow), (Color32{255, 235, 4, 255}));
}

}  // namespace
