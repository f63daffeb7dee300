#pragma once

#include <string>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace quintile::test {

/// A scene root with a canvas; at the default 1080×1920 screen its units are screen pixels.
inline engine::GameObject* MakeCanvas(std::string name = "Canvas") {
    engine::GameObject* root = engine::GameObject::CreateUI(std::move(name));
    root->AddComponent<engine::Canvas>();
    return root;
}

/// An interface object whose lower-left corner sits `at` from its parent's lower-left corner.
inline engine::GameObject* MakeBox(std::string name, engine::GameObject* parent, engine::Vector2 at,
                                   engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateUI(std::move(name), parent->GetTransform());
    engine::RectTransform* rect = object->GetRectTransform();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

}  // namespace quintile::test
