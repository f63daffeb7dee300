#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

/// Clips every graphic under its object to its rectangle, for drawing and for the pointer.
class RectMask2D : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }

    /// Whether a screen position lies inside the clipping rectangle.
    bool Contains(Vector2 screenPoint) const;
};

}  // namespace engine
