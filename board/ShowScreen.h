#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Guard.h"
#include "model/GameManager.h"

/// Opens a screen by template name from the middle of a board step. A screen that another part of the
/// game has not provided yet, or one whose creation fails, is logged and the step goes on.
inline void TryShowGameObject(const std::string& templateName) {
    engine::RunGuarded("GameScene", "open " + templateName,
                       [&templateName] { GameManager::GetInstance().ShowGameObject(templateName); });
}

/// The same, unless a screen of that name is open already.
inline void TryShowGameObjectUnlessPresent(const std::string& templateName) {
    engine::RunGuarded("GameScene", "open " + templateName,
                       [&templateName] { GameManager::GetInstance().ShowGameObjectUnlessPresent(templateName); });
}

template <class T>
void TryShowGameObject(const std::string& templateName, const std::function<void(T&)>& init) {
    engine::RunGuarded("GameScene", "open " + templateName,
                       [&] { GameManager::GetInstance().ShowGameObject<T>(templateName, init); });
}
