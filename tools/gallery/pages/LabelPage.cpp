// Every effect of the text label, each in English, Arabic, Japanese and Russian.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/object/GameObject.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Image.h"
#include "text/TextPlus.h"
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/PixelSheet.h"

namespace {

using engine::Color;

// In pixels of the page.
constexpr int pageWidth = 1080;
constexpr int headerHeight = 130;
constexpr int captionHeight = 56;
constexpr int sampleHeight = 112;
// Added after the last row of samples, so it separates a section from the next caption.
constexpr int sectionGap = 20;
constexpr int footer = 30;
constexpr float gap = 10.0f;
// Goes through sheet.FontSize, because the sample labels are set up by hand and not by
// sheet.Label.
constexpr int sampleSize = 50;
const std::string captionFont = "Font/MSYHTTF";

// One section of the page: the caption text, and the change made to each of its four sample
// labels.
struct Effect {
    const char* name;
    std::function<void(TextPlus&)> apply;
    /// The presets set large sizes and colours meant for light panels: one sample a row, on a light cell.
    bool preset = false;
};

// A top-to-bottom gradient. The colour filter is left as it is, so a caller that wants OverLap
// sets it as well.
void Corners(VertexColorHandler& gradient, Color top, Color bottom) {
    gradient.m_UseVertexColor = true;
    gradient.m_VertexTopLeft = gradient.m_VertexTopRight = top;
    gradient.m_VertexBottomLeft = gradient.m_VertexBottomRight = bottom;
}

// Gives all four corners one colour. A caller wanting a gradient shadow overwrites corners
// afterwards; doing that before this call would have no effect.
void Shadow(TextShadowHandler& shadow, Color color, engine::Vector2 distance) {
    shadow.m_UseShadow = true;
    shadow.m_ShadowColorTopLeft = shadow.m_ShadowColorTopRight = color;
    shadow.m_ShadowColorBottomLeft = shadow.m_ShadowColorBottomRight = color;
    shadow.effectDistance(distance);
}

void Outline(TextOutlineHandler& outline, Color color, engine::Vector2 distance) {
    outline.m_UseOutline = true;
    outline.m_EffectColor = color;
    outline.EffectDistance(distance);
}

// Only marks the style on the label. It takes hold when the label is enabled, which is why Build
// applies effects while the holder is inactive.
void Preset(TextPlus& label, LocalizationTextHandler::TextStyleCN style) {
    label.m_LocalizationTextHandler.m_UseLocalization = true;
    label.m_LocalizationTextHandler.m_TextStyleCN = style;
}

// The list behind both the page height and the drawing, so an entry added here is measured and
// drawn without further changes.
const std::vector<Effect>& Effects() {
    using Filter = VertexColorHandler::ColorFilterType;
    using Style = LocalizationTextHandler::TextStyleCN;
    const Color gold{1.0f, 0.95f, 0.69f, 1.0f};
    const Color orange{1.0f, 0.57f, 0.17f, 1.0f};
    const Color brown{0.55f, 0.29f, 0.12f, 1.0f};
    // Built on the first call and kept until exit, which makes the returned reference lasting. The
    // lambdas must capture the colours by value: gold, orange and brown are locals that are gone
    // once this call returns, while the lambdas run later.
    static const std::vector<Effect> effects{
        {"Plain label", [](TextPlus&) {}},
        {"Letter spacing 1.5",
         [](TextPlus& label) {
             label.m_FontSpacingHandler.m_UseTextSpacing = true;
             label.m_FontSpacingHandler.m_TextSpacing = 1.5f;
         }},
        {"Letter spacing -1",
         [](TextPlus& label) {
             label.m_FontSpacingHandler.m_UseTextSpacing = true;
             label.m_FontSpacingHandler.m_TextSpacing = -1;
         }},
        {"Gradient, OverLap: gold to orange",
         [=](TextPlus& label) {
             Corners(label.m_VertexColorHandler, gold, orange);
             label.m_VertexColorHandler.m_VertexColorFilter = Filter::OverLap;
         }},
        {"Gradient, Additive: red and green corners on blue",
         [](TextPlus& label) {
             // The blue is the base the corners are added to: 0.15 + 0.85 brings red to 1.0 at the
             // top left, and 0.35 + 0.65 brings green to 1.0 at the top right. The corners have
             // alpha 0, so the sum leaves the label's alpha at 1.
             label.color = {0.15f, 0.35f, 0.9f, 1.0f};
             VertexColorHandler& gradient = label.m_VertexColorHandler;
             gradient.m_UseVertexColor = true;
             gradient.m_VertexTopLeft = {0.85f, 0.0f, 0.0f, 0.0f};
             gradient.m_VertexTopRight = {0.0f, 0.65f, 0.0f, 0.0f};
             // Clear corners add nothing, so the text stays blue towards the bottom.
             gradient.m_VertexBottomLeft = gradient.m_VertexBottomRight = Color::Clear();
         }},
        {"Gradient, offset (0.5, 0): left to right",
         [](TextPlus& label) {
             VertexColorHandler& gradient = label.m_VertexColorHandler;
             gradient.m_UseVertexColor = true;
             gradient.m_VertexColorFilter = Filter::OverLap;
             // Pairing the corners by side instead of by top and bottom turns the gradient
             // horizontal, which is why Corners isn't used.
             gradient.m_VertexTopLeft = gradient.m_VertexBottomLeft = {1.0f, 0.42f, 0.42f, 1.0f};
             gradient.m_VertexTopRight = gradient.m_VertexBottomRight = {0.3f, 0.67f, 0.97f, 1.0f};
             gradient.m_VertexColorOffset = {0.5f, 0.0f};
         }},
        {"Drop shadow (4, -6)",
         [](TextPlus& label) {
             Shadow(label.m_TextShadowHandler, {0, 0, 0, 0.6f}, {4, -6});
         }},
        {"Gradient shadow: pink to blue (6, -6)",
         [](TextPlus& label) {
             TextShadowHandler& shadow = label.m_TextShadowHandler;
             Shadow(shadow, {0.97f, 0.51f, 0.67f, 1.0f}, {6, -6});
             // Has to follow Shadow, which has just set these two corners to pink.
             shadow.m_ShadowColorBottomLeft = shadow.m_ShadowColorBottomRight = {0.1f, 0.44f, 0.76f, 1.0f};
         }},
        {"Outline (3, -3)",
         [=](TextPlus& label) {
             Outline(label.m_TextOutlineHandler, brown, {3, -3});
         }},
        {"Gradient, shadow and outline",
         [=](TextPlus& label) {
             Corners(label.m_VertexColorHandler, gold, orange);
             label.m_VertexColorHandler.m_VertexColorFilter = Filter::OverLap;
             Shadow(label.m_TextShadowHandler, {0.12f, 0.08f, 0.26f, 0.8f}, {0, -7});
             Outline(label.m_TextOutlineHandler, brown, {3, -3});
         }},
        {"Preset SystemTitle", [](TextPlus& label) { Preset(label, Style::系统标题); }, true},
        {"Preset SecondTipTitle", [](TextPlus& label) { Preset(label, Style::二级弹框); }, true},
        {"Preset SmallTipTitle", [](TextPlus& label) { Preset(label, Style::小标题); }, true},
        {"Preset NULL: black, font and size kept", [](TextPlus& label) { Preset(label, Style::默认); }, true},
    };
    return effects;
}

// The same four texts for each effect. The Arabic one goes through the shaper before it reaches a
// label; the others are used as written. SectionHeight counts on there being four.
std::array<std::string, 4> Samples() {
    return {"Collect Cash!", engine::ArabicShaper::Shape("اجمع النقود!"), "お金を集めよう！", "Собери деньги!"};
}

// The 4 and 2 are rows: four samples in one column for a preset, in two columns otherwise. They
// must match the columns chosen in Build. A preset section is 56 + 448 + 20 = 524 high, any other
// 56 + 224 + 20 = 300.
int SectionHeight(const Effect& effect) {
    return captionHeight + (effect.preset ? 4 : 2) * sampleHeight + sectionGap;
}

// With ten plain sections and four presets: 160 + 10 * 300 + 4 * 524 = 5256.
int PageHeight() {
    int height = headerHeight + footer;
    for (const Effect& effect : Effects()) height += SectionHeight(effect);
    return height;
}

// Draws the sections from top to bottom, each a caption over a grid of cells, with `top` as the
// running position.
void Build(const gallery::PageContext&) {
    const auto height = static_cast<float>(PageHeight());
    engine::GameObject* root = gallery::CreateCanvas("Labels");
    const gallery::PixelSheet sheet(*root, pageWidth, height);
    sheet.Box("Backdrop", 0, 0, pageWidth, height)->AddComponent<engine::Image>()->color = {0.14f, 0.09f, 0.3f, 1.0f};
    sheet.Label(*sheet.Box("Title", 40, 20, pageWidth - 40, headerHeight - 20), "TextPlus effects", captionFont, 56,
                {1.0f, 0.88f, 0.4f, 1.0f});

    const engine::Sprite* cellSprite = engine::AssetBundle::Load("image").Find<engine::Sprite>("Round_Rect");
    const std::array<std::string, 4> samples = Samples();
    float top = headerHeight;
    for (const Effect& effect : Effects()) {
        sheet.Label(*sheet.Box("Caption", 30, top, pageWidth - 30, top + captionHeight), effect.name, captionFont, 30,
                    {0.85f, 0.8f, 1.0f, 1.0f}, engine::TextAnchor::MiddleLeft);
        const std::size_t columns = effect.preset ? 1 : 2;
        // The 40 is taken off for the side margins, leaving 1040 for one wide cell or two of 520,
        // each then shortened by the gap.
        const float cellWidth = (pageWidth - 40.0f) / static_cast<float>(columns);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float left = 20.0f + static_cast<float>(i % columns) * cellWidth;
            const float right = left + cellWidth - gap;
            // i / columns is an integer division before the cast, which gives a whole row. With
            // two columns, sample 3 is at column 1 of row 1: left 540, right 1050, and 112 below
            // the first row.
            const float upper = top + captionHeight + static_cast<float>(i / columns) * sampleHeight;
            engine::GameObject* cell = sheet.Box("Cell", left, upper, right, upper + sampleHeight - gap);
            auto* card = cell->AddComponent<engine::Image>();
            card->sprite = cellSprite;
            card->color = effect.preset ? Color{0.66f, 0.6f, 0.78f, 1.0f} : Color{0.25f, 0.18f, 0.48f, 1.0f};
            engine::GameObject* holder =
                sheet.Box("Sample", left + gap, upper, right - gap, upper + sampleHeight - gap);
            // Effects are set on an inactive label, so a preset applies when it is first enabled.
            holder->SetActive(false);
            auto* label = holder->AddComponent<TextPlus>();
            label->text = samples[i];
            label->font = "Font/FZZDHJW";
            label->fontSize = sheet.FontSize(sampleSize);
            label->alignment = engine::TextAnchor::MiddleCenter;
            // One line per sample, however wide its effect makes it; a second line wouldn't suit
            // the height of a cell.
            label->wrap = false;
            // Comes after the base settings so that an effect can replace them, as the additive
            // gradient does with the colour.
            effect.apply(*label);
            // Enabled only now, with text, font and effect all in place.
            holder->SetActive(true);
        }
        // Advances by the same height PageHeight summed, so the last section ends exactly one
        // footer above the page's bottom.
        top += static_cast<float>(SectionHeight(effect));
    }
}

const bool registered = gallery::RegisterPage({"Labels", 20, true,
                                               [](const gallery::PageContext&) {
                                                   return std::pair{pageWidth, PageHeight()};
                                               },
                                               Build});

}  // namespace
