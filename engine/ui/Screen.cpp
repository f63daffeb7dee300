/*
 * Keeps the drawable size in the current registry's Screen service, where the static getters read
 * it, and passes an accepted size on to the active canvases that sit directly on scene roots.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/ServiceRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

int Screen::Width() {
    return ServiceRegistry::Current().Service<Screen>().width_;
}

int Screen::Height() {
    return ServiceRegistry::Current().Service<Screen>().height_;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("ignored screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    Screen& screen = ServiceRegistry::Current().Service<Screen>();
    // Both fields are stored before a canvas is told, so one that reads Width or Height while
    // following gets the new size.
    screen.width_ = width;
    screen.height_ = height;
    for (GameObject* root : GameObject::SceneRoots()) {
        Canvas* canvas = root->GetComponent<Canvas>();
        if (canvas && canvas->IsActiveAndEnabled())
            RunGuarded(root->name, "Canvas", [canvas] { canvas->FollowScreen(); });
    }
}

}  // namespace engine
