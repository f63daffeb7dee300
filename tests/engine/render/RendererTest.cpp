/*
 * Builds small UI scenes, draws them with a real renderer into an offscreen window and checks the
 * pixels read back, along with the texture memory the renderer reports. Each test puts boxes,
 * images or labels under a canvas, runs harness.Step() to draw a frame, and then probes it: At
 * takes design units, AtLocal takes a point of a mesh, and InkOf counts the lit pixels of a text.
 * Changes to the scene show only after a further step. Images point at sprites that the test
 * itself owns, so a sprite has to outlive the frames that draw it.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/Utf8.h"
#include "engine/render/TtfFont.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/WindowFixture.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using quintile::test::AssetFolder;
using quintile::test::MakeBox;
using quintile::test::Near;

namespace {

// The colour an uncovered pixel reads back as. Tests that make a canvas without a background
// compare against it.
constexpr Color32 black{0, 0, 0, 255};
// What the background of CanvasOverGrey becomes in eight bits: 0.25 × 255 = 63.75, rounded to 64.
// Change the two together.
constexpr Color32 grey{64, 64, 64, 255};
// A test picture's corner blocks, bottom-left, bottom-right, top-left, top-right, round a white middle.
constexpr std::array<Color32, 4> cornerColours{
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}}};
constexpr Color32 white{255, 255, 255, 255};

/// A PNG of `size` × `size` pixels in one colour, with a `corner` × `corner` block of its own colour in each
/// corner: bottom-left, bottom-right, top-left, top-right.
void WriteCorneredPng(const std::filesystem::path& file, int size, int corner, Color32 middle,
                      const std::array<Color32, 4>& corners) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    const auto fill = [&](int x, int y, int width, Color32 c) {
        // SDL_FillRect overwrites pixels without blending, so a colour with alpha below 255 is
        // stored exactly as given, and corner blocks replace the middle colour under them.
        const SDL_Rect block{x, y, width, width};
        SDL_FillRect(surface, &block, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    };
    fill(0, 0, size, middle);
    // The first column or row of the blocks on the far side. For size 48 and corner 16 it is 32,
    // so blocks take pixels 0 to 15 and 32 to 47 and leave 16 to 31 to the middle colour.
    const int far = size - corner;
    // Surface rows run from the top.
    fill(0, far, corner, corners[0]);
    fill(far, far, corner, corners[1]);
    fill(0, 0, corner, corners[2]);
    fill(far, 0, corner, corners[3]);
    engine::WritePng(*surface, file.c_str(), engine::PngPacking::Quick);
    SDL_FreeSurface(surface);
}

class RendererTest : public quintile::test::WindowFixture {
protected:
    // A member rather than a local of CorneredSprite, because a sprite's pixels are decoded when
    // it is first drawn, after that helper has returned.
    AssetFolder pictures;

    // Position and size are in the parent's units, measured from its bottom-left corner. The image
    // belongs to its game object, so callers keep the pointer only to change it.
    Image* Box(const char* name, GameObject* parent, Vector2 at, Vector2 size, Color color) {
        auto* image = MakeBox(name, parent, at, size)->AddComponent<Image>();
        image->color = color;
        return image;
    }
    /// A white sprite of `size` × `size` pixels with `corner`-pixel blocks of `cornerColours`.
    std::unique_ptr<engine::Sprite> CorneredSprite(const std::string& name, int size, int corner) {
        // The name serves as both the file name and the sprite name. Two sprites in one test need
        // different names, or the second overwrites the picture of the first.
        const auto file = pictures.Root() / (name + ".png");
        WriteCorneredPng(file, size, corner, white, cornerColours);
        return engine::Sprite::FromFile(file, name);
    }

    /// A canvas whose whole frame is `grey` under what the test puts on it.
    GameObject* CanvasOverGrey() {
        GameObject* canvas = quintile::test::MakeCanvas();
        // Added before anything else so that it lies beneath: later children of the canvas draw
        // over earlier ones. Its 1080 × 1920 units fill the 540 × 960 pixel frame.
        Box("Background", canvas, {0, 0}, {1080, 1920}, {0.25f, 0.25f, 0.25f, 1});
        return canvas;
    }
    Text* Label(GameObject* parent, Vector2 at, Vector2 size, std::string font, std::string content, int fontSize) {
        auto* label = MakeBox("Label", parent, at, size)->AddComponent<Text>();
        label->font = std::move(font);
        label->text = std::move(content);
        label->fontSize = fontSize;
        // Keeps the content on one line however narrow the box is. A test that needs several lines
        // turns wrapping on again after the call.
        label->wrap = false;
        return label;
    }

    /// The frame pixel under a point of the graphic's mesh, given in its local units.
    Color32 AtLocal(const engine::Graphic& graphic, engine::Vector3 local) {
        // World units are frame pixels here, because the transform already includes the canvas's
        // half scale. At has to multiply by that scale itself; doing so here would halve the
        // position twice.
        const engine::Vector3 world = graphic.GetTransform()->TransformPoint(local);
        return window.GetRenderer().ReadPixel(static_cast<int>(world.x), static_cast<int>(world.y));
    }

    /// Pixels not of the background colour over the world bounds of a text's glyph quads.
    int InkOf(Text& text, Color32 background) {
        const engine::Mesh& mesh = text.GetMesh();
        // The bounds start inside out so that the first vertex sets all four. With an empty mesh,
        // bottom stays above top, the loop in InkIn never runs and the count is 0.
        float left = 1e9f;
        float right = -1e9f;
        float bottom = 1e9f;
        float top = -1e9f;
        for (const engine::UIVertex& vertex : mesh.vertices) {
            // Bounds are gathered in world space, after the transform, because InkIn reads the
            // frame by pixel.
            const engine::Vector3 world = text.GetTransform()->TransformPoint(vertex.position);
            left = std::min(left, world.x);
            right = std::max(right, world.x);
            bottom = std::min(bottom, world.y);
            top = std::max(top, world.y);
        }
        return InkIn(left, right, bottom, top, background);
    }

    // Both ends are cut to whole pixels and included: bounds of 50.7 to 53.2 read columns 50 to
    // 53. That way a glyph edge covering part of a pixel is still counted.
    int InkIn(float left, float right, float bottom, float top, Color32 background) {
        int ink = 0;
        for (int y = static_cast<int>(bottom); y <= static_cast<int>(top); ++y) {
            for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
                // The tolerance of 8 leaves out the faintest antialiased fringe. Over black, a
                // pixel whose strongest channel is 8 is background and one at 9 is ink.
                if (!Near(window.GetRenderer().ReadPixel(x, y), background, 8)) ++ink;
            }
        }
        return ink;
    }
};

// Puts one element of each kind in its own area of a single frame, then probes a point where each
// must show and, for those with a shape to respect, a point just beyond it. The grey background
// tells "nothing drawn" apart from a black pixel drawn by mistake.
TEST_F(RendererTest, EachElementDrawsItsColoursInsideItsShapeAndNothingOutside) {
    AssetFolder folder;
    const auto picture = folder.Root() / "picture.png";
    AssetFolder::WritePng(picture, 8, 8);  // (200, 100, 50) everywhere
    const auto sprite = engine::Sprite::FromFile(picture, "picture");

    GameObject* canvas = CanvasOverGrey();
    Box("Solid", canvas, {100, 100}, {200, 200}, {1, 0, 0, 1});
    Image* half = Box("Half", canvas, {400, 100}, {200, 200}, {0, 1, 0, 1});
    half->type = Image::Type::Filled;
    half->fillMethod = Image::FillMethod::Horizontal;
    // The box spans x 400 to 600, so half of it ends at 500: the probe at 450 is green and the one
    // at 560 still shows the background.
    half->fillAmount = 0.5f;
    // The sprite's (200, 100, 50) times this colour gives (200, 50, 50). Only green is halved,
    // which shows that channels are multiplied one by one.
    Image* pictured = Box("Sprite", canvas, {700, 100}, {200, 200}, {1, 0.5f, 1, 1});
    pictured->sprite = sprite.get();
    // The image colour stays white and only the tint darkens it: 255 × 0.5 = 127.5, which the
    // probe expects as 128.
    Box("Tinted", canvas, {700, 500}, {200, 200}, Color::White())->SetTint({0.5f, 0.5f, 0.5f, 1});
    GameObject* list = MakeBox("List", canvas, {100, 500}, {200, 200});
    list->AddComponent<engine::RectMask2D>();
    // Positioned relative to the list, the row covers x 0 to 400 and y 400 to 800, while the mask
    // covers 100 to 300 and 500 to 700. The probes at (50, 600) and (200, 750) lie inside the row
    // but outside the mask, so only clipping can leave them grey.
    Box("Row", list, {-100, -100}, {400, 400}, {0, 0, 1, 1});
    Image* turned = Box("Turned", canvas, {0, 0}, {200, 40}, {1, 1, 0, 1});
    // With the pivot in the middle, the box turns about (500, 600) and covers x 480 to 520 and y
    // 500 to 700. Unturned it would cover x 400 to 600 and y 580 to 620, so (500, 680) is reached
    // only by turning and (420, 600) only without it.
    turned->GetGameObject()->GetRectTransform()->pivot = {0.5f, 0.5f};
    turned->GetGameObject()->GetRectTransform()->anchoredPosition = {500, 600};
    turned->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    harness.Step();

    const struct {
        const char* label;
        Vector2 at;
        Color32 expected;
    } probes[] = {
        {"solid image", {200, 200}, {255, 0, 0, 255}},
        {"just outside the solid image", {320, 200}, grey},
        {"the filled half", {450, 200}, {0, 255, 0, 255}},
        {"the unfilled half", {560, 200}, grey},
        {"a sprite times its colour", {800, 200}, {200, 50, 50, 255}},
        {"white times the tint", {800, 600}, {128, 128, 128, 255}},
        {"a row inside its mask", {200, 600}, {0, 0, 255, 255}},
        {"a row left of its mask", {50, 600}, grey},
        {"a row above its mask", {200, 750}, grey},
        {"a turned box where it reaches", {500, 680}, {255, 255, 0, 255}},
        {"where the turned box lay upright", {420, 600}, grey},
    };
    for (const auto& [label, at, expected] : probes) EXPECT_TRUE(Near(At(at), expected)) << label;
}

TEST_F(RendererTest, ATextDrawsEachGlyphInTheColourOfItsTag) {
    GameObject* canvas = quintile::test::MakeCanvas();
    Text* label = Label(canvas, {100, 900}, {800, 300}, "Font/MSYHTTF", "I<color=#00FF00>I</color>I", 200);
    label->color = {1, 1, 1, 1};
    harness.Step();

    const engine::Mesh& mesh = label->GetMesh();
    // Three glyphs of four vertices each. The tag characters must add no quads, and the indexing
    // below relies on this count, hence the assertion that stops the test.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    const Color32 expected[] = {{255, 255, 255, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}};
    for (std::size_t glyph = 0; glyph < 3; ++glyph) {
        // Vertices 0 and 2 of a quad are opposite corners, so their average is its centre
        // whichever way the quad is wound.
        const engine::Vector3 centre =
            (mesh.vertices[4 * glyph].position + mesh.vertices[4 * glyph + 2].position) / 2.0f;
        EXPECT_TRUE(Near(AtLocal(*label, centre), expected[glyph])) << "glyph " << glyph;
    }
    // The label starts at design x 100, which is pixel 50; this probe reads pixel 47, just before
    // it.
    EXPECT_TRUE(Near(At({95, 1050}), black)) << "left of the text";
}

// Draws each character beside one that no face has, in the same font and size. If the fallback
// failed, both labels would show the same missing-glyph box and their ink counts would be equal,
// so a different count is what tells a real glyph from the box.
TEST_F(RendererTest, CharactersTheFirstFaceLacksDrawFromAFaceThatHasThem) {
    const struct {
        const char* label;
        const char* font;
        const char* text;
    } cases[] = {
        {"Thai", "Font/MSYHTTF", "ก"},
        {"Arabic presentation form", "Font/FZZDHJW", "ﺎ"},
        {"Vietnamese", "Font/MSYHTTF", "ệ"},
        {"Japanese after a Latin-only first face", "", "あ"},
    };
    GameObject* canvas = quintile::test::MakeCanvas();
    float y = 50;
    for (const auto& [label, font, text] : cases) {
        Text* shown = Label(canvas, {100, y}, {300, 300}, font, text, 160);
        // No installed face has U+0378: it gets the missing-glyph box.
        Text* missing = Label(canvas, {600, y}, {300, 300}, font, "\u0378", 160);
        // Rows stand 400 units apart with boxes 300 high, so labels from earlier cases stay in the
        // frame without touching later ones.
        y += 400;
        harness.Step();
        const int ink = InkOf(*shown, black);
        EXPECT_GT(ink, 20) << label;
        EXPECT_NE(ink, InkOf(*missing, black)) << label << " is drawn, not the missing-glyph box";
    }
}

TEST_F(RendererTest, ALabelWhoseSizeRunsThroughMoreSizesThanAreKeptDrawsTheSameWhenItComesBack) {
    Text* label = Label(quintile::test::MakeCanvas(), {100, 100}, {800, 200}, "Font/MSYHTTF", "Gold 永", 40);
    harness.Step();
    const int ink = InkOf(*label, black);
    // Guards the comparison at the end: two blank frames would also have equal ink.
    ASSERT_GT(ink, 100);
    // Every size of the run drops an older one; the first comes back in a new atlas.
    for (int size = 41; size <= 41 + static_cast<int>(engine::TtfFont::keptSizes); ++size) {
        label->fontSize = size;
        harness.Step();
    }
    label->fontSize = 40;
    harness.Step();
    EXPECT_EQ(InkOf(*label, black), ink);
}

TEST_F(RendererTest, ABestFitLabelDrawsTheSameAsAPlainLabelAtTheSizeItChose) {
    GameObject* canvas = quintile::test::MakeCanvas();
    Text* fitted = Label(canvas, {100, 600}, {300, 120}, "Font/MSYHTTF", "SR4567.65 SR2368.00", 80);
    fitted->resizeTextForBestFit = true;
    harness.Step();
    const int chosen = fitted->DrawnFontSize();
    // Proves that the fitting shrank the text. At the full 80 the test would compare two ordinary
    // labels and show nothing about best fit.
    ASSERT_LT(chosen, 80);
    // Same x and box size as the fitted label, 500 units lower, which is exactly 250 pixels. Glyph
    // edges then fall on the same fractions of a pixel in both labels, so the ink can be compared
    // for equality.
    Text* plain = Label(canvas, {100, 100}, {300, 120}, "Font/MSYHTTF", fitted->text, chosen);
    harness.Step();
    // Glyphs from the atlas of another size would put other ink on the frame.
    const int ink = InkOf(*plain, black);
    ASSERT_GT(ink, 100);
    EXPECT_EQ(InkOf(*fitted, black), ink);
}

TEST_F(RendererTest, GlyphsPlacedBeforeTheAtlasGrewStillDrawThemselves) {
    // Scaled to cancel the canvas: a unit is a pixel, so equal glyphs land on equal pixels.
    GameObject* holder = MakeBox("Holder", quintile::test::MakeCanvas(), {0, 0}, {540, 960});
    // The canvas halves and this doubles, so 0.5 × 2 = 1 pixel per unit. Without it the quad size
    // taken from the mesh below would not be a pixel count.
    holder->GetTransform()->SetLocalScale({2, 2, 1});
    // The same character stands first and last, with sixty others between. The first is placed
    // before the atlas grows and the last after, so any texture coordinates left stale by the
    // growth make the two pictures differ.
    std::u32string text = U"永";
    // Sixty glyphs of this size overflow the first atlas twice.
    for (char32_t c = U'一'; c < U'一' + 60; ++c) text += c;
    text += U"永";
    Text* label = Label(holder, {10, 10}, {520, 900}, "Font/MSYHTTF", engine::Utf8::Encode(text), 60);
    // The text is 62 full-width characters of about 60 units each, so roughly eight fit in the 520
    // units of a line. On one line most would run off the frame.
    label->wrap = true;
    harness.Step();

    const engine::Mesh& mesh = label->GetMesh();
    const auto cornerOf = [&](std::size_t quad) {
        // Vertex 3 is the bottom-left corner of a quad and vertex 1 the top-right, which is why
        // their difference below gives a positive width and height and the scan moves right and up
        // from here.
        const engine::Vector3 world = label->GetTransform()->TransformPoint(mesh.vertices[4 * quad + 3].position);
        return std::pair{static_cast<int>(world.x), static_cast<int>(world.y)};
    };
    const auto [firstX, firstY] = cornerOf(0);
    // Every character of this text has a quad, so 62 quads make index 61 the last character. A
    // space or line break in the text would upset that reckoning.
    const auto [lastX, lastY] = cornerOf(mesh.vertices.size() / 4 - 1);
    const auto size = mesh.vertices[1].position - mesh.vertices[3].position;
    int ink = 0;
    for (int dy = 0; dy < static_cast<int>(size.y); ++dy) {
        for (int dx = 0; dx < static_cast<int>(size.x); ++dx) {
            const Color32 first = window.GetRenderer().ReadPixel(firstX + dx, firstY + dy);
            // Tolerance 0 asks for identical pixels. The assertion ends the test at the first
            // difference instead of reporting thousands.
            ASSERT_TRUE(Near(first, window.GetRenderer().ReadPixel(lastX + dx, lastY + dy), 0)) << dx << ", " << dy;
            if (!Near(first, black, 8)) ++ink;
        }
    }
    // Two empty areas would match perfectly as well, so the glyph must have left real ink.
    EXPECT_GT(ink, 100);
}

// Finds the caret by the span of lit columns in the field: the text alone gives the reference, a
// caret at the end widens the span to the right, one at the start may widen it to the left, and a
// hidden caret brings back the reference exactly.
TEST_F(RendererTest, TheFocusedFieldShowsABlinkingCaretAtItsCaret) {
    GameObject* canvas = quintile::test::MakeCanvas();
    GameObject* fieldObject = MakeBox("Field", canvas, {100, 1200}, {600, 100});
    // A black field makes every lit pixel either text or caret.
    fieldObject->AddComponent<Image>()->color = Color::Black();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    Text* shown = Label(fieldObject, {0, 0}, {600, 100}, "Font/MSYHTTF", "", 60);
    shown->alignment = engine::TextAnchor::MiddleLeft;
    field->textComponent = shown;
    field->text = "mm";
    harness.Step();

    // The lit columns of the field, in pixels.
    const auto litColumns = [&]() -> std::optional<std::pair<int, int>> {
        std::optional<std::pair<int, int>> columns;
        // The field's 600 × 100 units at (100, 1200) are pixels 50 to 349 by 600 to 649. Move the
        // field and these limits have to move with it.
        for (int x = 50; x < 350; ++x) {
            for (int y = 600; y < 650; ++y) {
                if (Near(window.GetRenderer().ReadPixel(x, y), black, 8)) continue;
                // The first lit column sets both ends; later ones move only the right end, as x
                // rises. Leaving the inner loop at the first lit pixel is enough, because a column
                // counts once. With nothing lit the result stays empty.
                columns = columns ? std::pair{columns->first, x} : std::pair{x, x};
                break;
            }
        }
        return columns;
    };
    const auto text = litColumns();
    ASSERT_TRUE(text) << "the text shows";

    harness.Click("Field");
    const auto atEnd = litColumns();
    ASSERT_TRUE(atEnd);
    // Clicking focuses the field with the caret after the last letter, so only the right end of
    // the span may move.
    EXPECT_GT(atEnd->second, text->second) << "the caret stands after the text";
    EXPECT_EQ(atEnd->first, text->first);

    harness.PressKey(engine::Key::Home);
    harness.Step();
    const auto atStart = litColumns();
    ASSERT_TRUE(atStart);
    // Equality is allowed because the caret can share the first column of the text. The right end
    // must fall back to the text's own, which shows that the caret has left the end.
    EXPECT_LE(atStart->first, text->first) << "the caret stands before the text";
    EXPECT_EQ(atStart->second, text->second);

    harness.Advance(0.55f);
    EXPECT_EQ(litColumns(), text) << "half a second later the caret is off";
}

// Checks each corner of sliced panels at several sizes, both filled and hollow. The corners must
// keep their 16 design units whatever the panel size, where plain stretching would scale them
// along with the panel.
TEST_F(RendererTest, ASlicedImageDrawsTheSpriteCornersUnscaledAtAnySize) {
    // 48 × 48 pixels with 16-pixel corners and borders: 16 design units, 8 frame pixels at this window's scale.
    AssetFolder folder;
    WriteCorneredPng(folder.Root() / "Panel.png", 48, 16, white, cornerColours);
    AssetFolder::WriteText(folder.Root() / "Panel.meta",
                           R"({"border": {"left": 16, "bottom": 16, "right": 16, "top": 16}})");
    // Each call makes a separate sprite from the same file. The renderer holds pixels per sprite,
    // not per file, which is why the byte count at the end has three parts.
    const auto panelSprite = [&] { return engine::Sprite::FromFile(folder.Root() / "Panel.png", "Panel"); };
    const auto shared = panelSprite();
    const auto own = panelSprite();
    const auto hollowOwn = panelSprite();

    GameObject* canvas = CanvasOverGrey();
    // A panel with a sprite of its own is held as drawn, its parts stretched once; the two that share one are
    // drawn at two sizes, so that sprite is held whole and stretched as it draws.
    const struct {
        Vector2 origin;
        Vector2 size;
        const engine::Sprite* sprite;
        bool hollow;
    } panels[] = {{{100, 100}, {400, 200}, shared.get(), false},
                  {{100, 700}, {96, 64}, shared.get(), false},
                  {{600, 100}, {300, 160}, own.get(), false},
                  {{600, 700}, {200, 200}, hollowOwn.get(), true}};
    for (const auto& [origin, size, sprite, hollow] : panels) {
        Image* panel = Box("Panel", canvas, origin, size, Color::White());
        panel->sprite = sprite;
        panel->type = Image::Type::Sliced;
        // A hollow panel draws its borders but not its centre, so the probes past the border must
        // find the grey background there.
        panel->fillCenter = !hollow;
    }
    harness.Step();

    for (const auto& [origin, area, sprite, hollow] : panels) {
        const std::string size = std::to_string(static_cast<int>(area.x)) + " wide";
        // Design units in from each corner: well inside its block, and just past it.
        const struct {
            Vector2 corner;
            Vector2 inward;
            Color32 colour;
        } probes[] = {
            {{0, 0}, {1, 1}, cornerColours[0]},
            {{area.x, 0}, {-1, 1}, cornerColours[1]},
            {{0, area.y}, {1, -1}, cornerColours[2]},
            {{area.x, area.y}, {-1, -1}, cornerColours[3]},
        };
        for (const auto& [corner, inward, colour] : probes) {
            // Each inward direction points from its corner to the middle. The corner at (area.x,
            // 0) uses (-1, 1), so 12 units in means 12 to the left and 12 up.
            const Vector2 at = origin + corner;
            EXPECT_TRUE(Near(At(at + inward * 2.0f), colour)) << size << ": the corner pixel";
            EXPECT_TRUE(Near(At(at + inward * 12.0f), colour)) << size << ": inside the corner block";
            // Twenty units in on both axes is past the 16-unit border both ways, so this lands in
            // the centre part and not on an edge strip. It holds even for the 64-unit-high panel,
            // whose centre runs from 16 to 48.
            EXPECT_TRUE(Near(At(at + inward * 20.0f), hollow ? grey : white)) << size << ": past the border";
        }
        EXPECT_TRUE(Near(At(origin + area / 2.0f), hollow ? grey : white)) << size;
    }
    // At four bytes a pixel: 48 × 48 for the shared sprite, 150 × 80 for the 300 × 160 panel and
    // 100 × 100 for the 200 × 200 one. That is 24304 pixels, or 97216 bytes.
    EXPECT_EQ(window.GetRenderer().Textures().spriteBytes, (48u * 48u + 150u * 80u + 100u * 100u) * 4u)
        << "the shared sprite whole, the others at the frame pixels they cover";
}

TEST_F(RendererTest, ASpriteIsDecodedWhenFirstDrawnAndHeldUntilItsSceneEnds) {
    AssetFolder folder;
    const auto file = folder.Root() / "picture.png";
    AssetFolder::WritePng(file, 8, 8);  // (200, 100, 50)
    const auto sprite = engine::Sprite::FromFile(file, "picture");
    // A second sprite, so that a scene's first frame decodes side by side.
    const auto otherFile = folder.Root() / "other.png";
    AssetFolder::WritePng(otherFile, 8, 8);
    const auto other = engine::Sprite::FromFile(otherFile, "other");
    // Registered below as a scene as well, so it runs again on each load. It captures the sprites
    // by reference, and they have to live through all of those loads.
    const auto showPicture = [&] {
        GameObject* canvas = CanvasOverGrey();
        Box("Picture", canvas, {100, 100}, {200, 200}, Color::White())->sprite = sprite.get();
        Box("Other", canvas, {500, 100}, {200, 200}, Color::White())->sprite = other.get();
    };
    showPicture();
    harness.Step();
    EXPECT_TRUE(Near(At({200, 200}), {200, 100, 50, 255}));

    // The same name and size, other pixels: what is drawn shows when the sprite was decoded.
    WriteCorneredPng(file, 8, 4, {0, 0, 255, 255},
                     {{{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}}});
    harness.Step();
    EXPECT_TRUE(Near(At({200, 200}), {200, 100, 50, 255})) << "a drawn sprite is held, not decoded each frame";

    harness.GetEngine().Scenes().RegisterScene("Next", showPicture);
    harness.GetEngine().Scenes().LoadScene("Next");
    harness.Step();
    harness.Step();
    EXPECT_TRUE(Near(At({200, 200}), {0, 0, 255, 255})) << "the next scene decodes the sprite again";

    std::vector<std::string> errors;
    const auto hook =
        engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    AssetFolder::WriteText(file, "not a png any more");
    harness.GetEngine().Scenes().LoadScene("Next");
    harness.Step();
    harness.Step();
    // The extra frame gives a failed decode the chance to be tried and reported again; the count
    // below must still be one.
    harness.Step();
    engine::Debug::RemoveHook(hook);
    EXPECT_TRUE(Near(At({200, 200}), grey)) << "a sprite that does not decode draws nothing";
    EXPECT_TRUE(Near(At({600, 200}), {200, 100, 50, 255})) << "and the others of its frame still draw";
    ASSERT_EQ(errors.size(), 1u) << "and says so once";
    EXPECT_NE(errors[0].find("picture"), std::string::npos);
}

// Draws a one-colour sprite and a nearly identical textured one under the same tints and expects
// matching results, so the textured drawing serves as the reference and no blended colours are
// worked out by hand.
TEST_F(RendererTest, ASpriteOfOneColourDrawsAsThatColourTimesTheTintWithoutATexture) {
    AssetFolder folder;
    const auto plainFile = folder.Root() / "plain.png";
    WriteCorneredPng(plainFile, 8, 2, {40, 160, 220, 200},
                     {{{40, 160, 220, 200}, {40, 160, 220, 200}, {40, 160, 220, 200}, {40, 160, 220, 200}}});
    // The same colour with one corner apart: drawn as a texture, for comparison.
    const auto corneredFile = folder.Root() / "cornered.png";
    WriteCorneredPng(corneredFile, 8, 2, {40, 160, 220, 200},
                     {{{40, 160, 220, 200}, {40, 160, 220, 200}, {40, 160, 220, 200}, {255, 0, 0, 255}}});
    const auto plain = engine::Sprite::FromFile(plainFile, "plain");
    const auto cornered = engine::Sprite::FromFile(corneredFile, "cornered");

    const Color tints[] = {Color::White(), {1, 1, 1, 0.5f}, {0.5f, 1, 0.25f, 0.8f}};
    GameObject* canvas = CanvasOverGrey();
    float x = 50;
    for (const Color& tint : tints) {
        Box("Plain", canvas, {x, 100}, {200, 400}, tint)->sprite = plain.get();
        Box("Cornered", canvas, {x, 600}, {200, 400}, tint)->sprite = cornered.get();
        x += 300;
    }
    harness.Step();
    x = 50;
    for (const Color& tint : tints) {
        // Probes the middle of the plain box and a point in the lower part of the cornered one.
        // The red block covers only the top-right quarter of each side, x + 150 to x + 200 and y
        // 900 to 1000, so (x + 100, 700) is clear of it.
        const Color32 drawn = At({x + 100, 200});
        EXPECT_TRUE(Near(drawn, At({x + 100, 700}), 2)) << "tint alpha " << tint.a;
        // Rules out agreement by drawing nothing: two missing boxes would both read as the
        // background.
        EXPECT_FALSE(Near(drawn, grey, 8)) << "tint alpha " << tint.a;
        x += 300;
    }
    // Three cornered images share one sprite and count once; the plain sprite and the background
    // add none.
    EXPECT_EQ(window.GetRenderer().Textures().sprites, 1u) << "only the cornered sprite needs a texture";
}

TEST_F(RendererTest, ASpriteDrawnSmallerIsHeldAtTheSizeItIsDrawnAndWholeOnceDrawnAtAnother) {
    // 64 × 64 pixels with 16-pixel corner blocks, drawn over 64 design units: 32 frame pixels.
    const auto sprite = CorneredSprite("Tile", 64, 16);
    GameObject* canvas = CanvasOverGrey();
    Image* tile = Box("Tile", canvas, {100, 100}, {64, 64}, Color::White());
    tile->sprite = sprite.get();
    const auto expectCorners = [&](float size, const char* when) {
        const Vector2 origin{100, 100};
        // Six units in lies inside the block at both sizes used: the blocks are a quarter of the
        // side, 16 units at 64 and 24 units at 96.
        EXPECT_TRUE(Near(At(origin + Vector2{6, 6}), cornerColours[0])) << when;
        EXPECT_TRUE(Near(At(origin + Vector2{size - 6, 6}), cornerColours[1])) << when;
        EXPECT_TRUE(Near(At(origin + Vector2{6, size - 6}), cornerColours[2])) << when;
        EXPECT_TRUE(Near(At(origin + Vector2{size - 6, size - 6}), cornerColours[3])) << when;
        EXPECT_TRUE(Near(At(origin + Vector2{size / 2, size / 2}), white)) << when;
    };

    harness.Step();
    expectCorners(64, "held at the drawn size");
    // 32 × 32 pixels at four bytes is 4096 bytes, against 16384 for the whole picture.
    EXPECT_EQ(window.GetRenderer().Textures().spriteBytes, 32u * 32u * 4u);

    // Drawn at another size (it grows): held whole from then on, not stretched from the smaller copy.
    tile->GetGameObject()->GetRectTransform()->sizeDelta = {96, 96};
    harness.Step();
    expectCorners(96, "held whole");
    EXPECT_EQ(window.GetRenderer().Textures().spriteBytes, 64u * 64u * 4u);
    // Going back to the first size must not bring back the smaller copy; the whole picture stays
    // at 16384 bytes.
    tile->GetGameObject()->GetRectTransform()->sizeDelta = {64, 64};
    harness.Step();
    EXPECT_EQ(window.GetRenderer().Textures().spriteBytes, 64u * 64u * 4u) << "and kept whole";
}

// Draws one opaque sprite twice in a frame, once at full strength and once at half. The choice
// between copying and blending therefore has to be made for each image: a faded image that was
// copied would read pure white.
TEST_F(RendererTest, AnOpaqueSpriteIsCopiedWhereItIsNotFadedAndBlendedWhereItIs) {
    const auto sprite = CorneredSprite("Opaque", 32, 8);
    GameObject* canvas = CanvasOverGrey();
    Image* shown = Box("Shown", canvas, {100, 100}, {64, 64}, Color::White());
    Image* faded = Box("Faded", canvas, {300, 100}, {64, 64}, {1, 1, 1, 0.5f});
    shown->sprite = faded->sprite = sprite.get();
    harness.Step();
    EXPECT_TRUE(Near(At({132, 132}), white));
    // 255 × 0.5 + 64 × 0.5 = 159.5, expected as 160. The probe is the middle of the box, clear of
    // the 16-unit corner blocks.
    EXPECT_TRUE(Near(At({332, 132}), {160, 160, 160, 255})) << "half white over dark grey";
}

}  // namespace
