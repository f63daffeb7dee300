/*
 * Fits the canvas root to the screen by scaling a fixed design height to the pixel height and
 * letting the design width follow the aspect ratio.
 */
#include "engine/ui/Canvas.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    return static_cast<float>(Screen::Height()) / referenceHeight;
}

Vector2 Canvas::Size() const {
    return {static_cast<float>(Screen::Width()) / ScaleFactor(), referenceHeight};
}

void Canvas::Refresh() {
    RectTransform* root = GetGameObject()->GetRectTransform();
    if (!root) throw Fault("the canvas on '" + Name() + "' needs an interface object");
    root->anchorMin = {0.0f, 0.0f};
    root->anchorMax = {0.0f, 0.0f};
    root->pivot = {0.0f, 0.0f};
    root->anchoredPosition = {0.0f, 0.0f};
    // On a 1080 by 2400 screen the size is 864 by 1920 and the scale 1.25, which multiply back to
    // the pixels.
    root->sizeDelta = Size();
    const float scale = ScaleFactor();
    root->SetLocalScale({scale, scale, 1.0f});
}

void Canvas::FollowScreen() {
    Refresh();
    onScreenResized.Invoke();
}

}  // namespace engine
