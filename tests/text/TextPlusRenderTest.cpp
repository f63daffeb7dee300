/*
 * Draws one white label on black twice, saves each frame as a PNG and compares them pixel by
 * pixel. The first frame has see-through shadow and outline copies, the second opaque green and
 * red ones. Pixels that are white in the first frame mark the glyphs and must stay white in the
 * second. The remaining pixels are counted by the colour the effects gave them.
 */
#include "text/TextPlus.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/platform/PngFile.h"
#include "engine/runtime/Fault.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/WindowFixture.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"

namespace {

using engine::Color32;

/// The pixels of a written screenshot.
class Screenshot {
public:
    // A failed read leaves `surface_` null, so the test stops at its `Valid()` assertion and not
    // on an escaping exception. The size and pixel readers dereference the surface and need
    // `Valid()` first.
    explicit Screenshot(const std::filesystem::path& file) {
        try {
            surface_ = engine::ReadPng(file);
        } catch (const engine::Fault&) {
        }
    }
    ~Screenshot() { SDL_FreeSurface(surface_); }
    // The destructor frees the surface, so a copy would free it a second time.
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool Valid() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    /// (x, y) from the top-left corner, as the file stores it.
    Color32 At(int x, int y) const {
        // Rows are `pitch` bytes apart and a pixel takes four bytes: (3, 2) starts at 2 × pitch +
        // 12.
        const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class TextPlusRenderTest : public quintile::test::WindowFixture {
protected:
    Screenshot Shoot(const char* name) {
        harness.Step();
        const auto file = folder.Root() / name;
        EXPECT_TRUE(window.GetRenderer().SaveScreenshot(file));
        // The result is built directly in the caller's variable, which is why a type without a
        // copy constructor can be returned.
        return Screenshot(file);
    }

    quintile::test::AssetFolder folder;
};

// Strict enough to leave out the grey, partly covered pixels at glyph edges.
bool IsWhite(Color32 pixel) {
    return pixel.r > 250 && pixel.g > 250 && pixel.b > 250;
}

TEST_F(TextPlusRenderTest, AnOutlinedShadowedLabelDrawsItsCopiesUnderTheGlyphs) {
    engine::GameObject* canvas = quintile::test::MakeCanvas();
    quintile::test::MakeBox("Background", canvas, {0, 0}, {1080, 1920})->AddComponent<engine::Image>()->color =
        engine::Color::Black();
    auto* label = quintile::test::MakeBox("Label", canvas, {100, 800}, {880, 400})->AddComponent<TextPlus>();
    label->font = "Font/FZZDHJW";
    label->fontSize = 300;
    label->wrap = false;
    label->text = "HWM";
    label->color = engine::Color::White();
    TextShadowHandler& shadow = label->m_TextShadowHandler;
    shadow.m_UseShadow = true;
    shadow.effectDistance({16, -16});
    TextOutlineHandler& outline = label->m_TextOutlineHandler;
    outline.m_UseOutline = true;
    outline.EffectDistance({8, -8});
    // The reference has the same triangles with see-through copies, so both frames rasterise alike.
    const auto paint = [&](engine::Color shadowColor, engine::Color outlineColor) {
        shadow.m_ShadowColorTopLeft = shadow.m_ShadowColorTopRight = shadowColor;
        shadow.m_ShadowColorBottomLeft = shadow.m_ShadowColorBottomRight = shadowColor;
        outline.m_EffectColor = outlineColor;
    };
    paint(engine::Color::Clear(), engine::Color::Clear());
    const Screenshot plain = Shoot("plain.png");
    paint({0, 1, 0, 1}, {1, 0, 0, 1});
    const Screenshot effects = Shoot("effects.png");
    ASSERT_TRUE(plain.Valid() && effects.Valid());

    int glyphPixels = 0;
    int covered = 0;
    int outlinePixels = 0;
    int shadowPixels = 0;
    for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
            const Color32 after = effects.At(x, y);
            // The plain frame decides first. A grey edge pixel of a glyph falls through to the
            // colour tests and counts only if the effects frame shows it strongly red or green.
            if (IsWhite(plain.At(x, y))) {
                ++glyphPixels;
                if (!IsWhite(after)) ++covered;
            } else if (after.r > 200 && after.g < 50) {
                ++outlinePixels;
            } else if (after.g > 200 && after.r < 50) {
                ++shadowPixels;
            }
        }
    }
    EXPECT_GT(glyphPixels, 2000);
    EXPECT_EQ(covered, 0) << "every glyph pixel stays the text's own colour";
    EXPECT_GT(outlinePixels, 500) << "the outline shows around the glyphs";
    EXPECT_GT(shadowPixels, 100) << "the shadow shows beyond the outline";
}

}  // namespace
