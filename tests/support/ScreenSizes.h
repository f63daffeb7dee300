#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Screen.h"

namespace quintile::test {

/// Window shapes from the narrowest the game fits (9:22) to the widest (4:3), by way of 9:21.6 and 9:19.8.
inline constexpr std::pair<int, int> screenShapes[] = {
    {400, 960}, {1080, 2376}, {1080, 2640}, {1440, 1920}, {1080, 1920}};

/// Resizes the screen to each shape in turn, as a window the player drags, and expects each named object
/// (active, found by name) wholly on screen from side to side.
inline void ExpectOnScreenAtEveryShape(engine::testing::Harness& harness, std::initializer_list<const char*> names) {
    for (const auto& [width, height] : screenShapes) {
        engine::Screen::SetSize(width, height);
        harness.Step();
        for (const char* name : names) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(width) + "x" + std::to_string(height));
            const engine::GameObject* object = engine::GameObject::Find(name);
            ASSERT_NE(object, nullptr);
            const engine::Rect rect = object->GetRectTransform()->WorldRect();
            EXPECT_GE(rect.x, -0.01f);
            EXPECT_LE(rect.x + rect.width, static_cast<float>(width) + 0.01f);
        }
    }
}

}  // namespace quintile::test
