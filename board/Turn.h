#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/object/Transform.h"

/// Turns a node about its own z axis by `degrees` (negative: clockwise on screen).
inline void TurnAboutZ(engine::Transform& node, float degrees) {
    const engine::Quaternion step = glm::angleAxis(glm::radians(degrees), engine::Vector3{0.0f, 0.0f, 1.0f});
    node.SetLocalRotation(node.LocalRotation() * step);
}
