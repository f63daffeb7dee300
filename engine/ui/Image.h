#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// Shows a sprite tinted by its colour: stretched whole, sliced (the sprite's border kept unscaled round a
/// stretched middle) or filled in part; without a sprite it draws the colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts. Horizontal: 0 left, otherwise right. Vertical: 0 bottom, otherwise top.
    /// Radial: 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise from there.
    int fillOrigin = 0;
    /// Share of the picture shown when filled, 0 to 1.
    float fillAmount = 1.0f;
    /// Shrinks the drawn area to the sprite's proportions inside the rectangle, placed by the pivot (simple
    /// and filled images).
    bool preserveAspect = false;
    /// Sliced: whether the middle part is drawn, or only the frame round it.
    bool fillCenter = true;

    /// Sizes the rectangle to the sprite's size in pixels; nothing without a sprite.
    void SetNativeSize();
    /// The area the sprite is drawn over, in local units: the rectangle, fitted to the sprite's shape when it
    /// preserves its aspect.
    Rect DrawRect() const;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    void AddSliced(Mesh& mesh, const Color32& tone) const;
};

}  // namespace engine
