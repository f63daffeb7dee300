/*
 * Turns pixel positions and letter sizes, measured from the picture's top-left corner, into
 * anchors and design units.
 */
#include "tools/gallery/PixelSheet.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tools/gallery/GalleryPage.h"

namespace gallery {

// Anchors grow upwards while pixels grow downwards, so top and bottom swap: on a sheet 1000 high,
// top 200 and bottom 300 give anchors 0.7 to 0.8.
engine::GameObject* PixelSheet::Box(const std::string& name, float left, float top, float right, float bottom) const {
    return Stretch(root_, name, {left / width_, 1.0f - bottom / height_}, {right / width_, 1.0f - top / height_});
}

int PixelSheet::FontSize(float pixels) const {
    // The cast drops the fraction.
    return static_cast<int>(pixels * engine::Canvas::referenceHeight / height_);
}

engine::Text* PixelSheet::Label(engine::GameObject& box, const std::string& text, const std::string& font, float pixels,
                                engine::Color color, engine::TextAnchor alignment) const {
    auto* label = box.AddComponent<engine::Text>();
    label->text = text;
    label->font = font;
    label->fontSize = FontSize(pixels);
    label->alignment = alignment;
    label->color = color;
    return label;
}

}  // namespace gallery
