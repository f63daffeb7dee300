#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

/// Base of the drawn interface controls: a colour (alpha included) and whether it catches the pointer.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    /// A raycast target blocks the pointer for everything under it, even when fully transparent.
    bool raycastTarget = true;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace engine
