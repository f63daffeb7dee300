#pragma once

#include <string>

#include "engine/object/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace gallery {

/// A page drawn once at its own size, laid out in its pixels from the top-left corner. The canvas keeps
/// 1920 design units over the picture's height, so font sizes given in pixels are scaled by that.
class PixelSheet {
public:
    PixelSheet(engine::GameObject& root, float width, float height) : root_(root), width_(width), height_(height) {}

    /// A child of the root from (left, top) to (right, bottom).
    engine::GameObject* Box(const std::string& name, float left, float top, float right, float bottom) const;
    /// A font size in design units for letters `pixels` high on the picture.
    int FontSize(float pixels) const;
    /// A plain label on `box`, its size given in pixels.
    engine::Text* Label(engine::GameObject& box, const std::string& text, const std::string& font, float pixels,
                        engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) const;

private:
    engine::GameObject& root_;
    float width_;
    float height_;
};

}  // namespace gallery
