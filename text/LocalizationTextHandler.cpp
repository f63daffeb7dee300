/*
 * Overwrites a label's look with one of a few fixed presets, chosen by the stored style and
 * applied while localisation is on.
 */
#include "text/LocalizationTextHandler.h"

#include "engine/ui/Text.h"

namespace {

constexpr const char* titleFont = "Font/FZZDHJW";
constexpr const char* tipFont = "Font/MSYHTTF";
constexpr engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

void Apply(engine::Text& label, const char* font, int size, const engine::Color& color) {
    label.font = font;
    label.fontSize = size;
    label.color = color;
}

}  // namespace

void LocalizationTextHandler::UpdateText(engine::Text& label) {
    if (!m_UseLocalization) return;
    // The cast relies on both enums numbering their styles alike: 小标题 and `SmallTipTitle` are both
    // 3. Change them together.
    m_TextStyle = static_cast<TextStyle>(m_TextStyleCN);
    switch (m_TextStyle) {
        case TextStyle::SystemTitle:
            Apply(label, titleFont, 35, blue);
            break;
        case TextStyle::SecondTipTitle:
            Apply(label, titleFont, 25, yellow);
            break;
        case TextStyle::SmallTipTitle:
            Apply(label, tipFont, 25, yellow);
            break;
        // `Null` and values outside the enum land here; font and size stay as the label had them.
        default:
            label.color = engine::Color::Black();
            break;
    }
}
