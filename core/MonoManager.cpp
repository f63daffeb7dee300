/*
 * Creates the relay object and fits nodes to the window by the canvas's screenRatio, with one rule
 * up to 1 and another above it. SizeChange also leaves the resulting width in fitWidth.
 */
#include "core/MonoManager.h"

#include "core/SceneCanvas.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

MonoManager::MonoManager() {
    auto* object = engine::GameObject::Create("MonoController");
    controller = object->AddComponent<MonoController>();
}

void MonoManager::ScreenAdaptation(engine::Transform& node, bool invert) {
    const float ratio = SceneCanvas::Current().screenRatio;
    if (ratio <= 1.0f) {
        // At ratio 0.8 a node shrinks to 0.8 and an inverted one grows to 1.25.
        const float scale = invert ? 1.0f / ratio : ratio;
        node.SetLocalScale({scale, scale, 1.0f});
    } else {
        // A group goes back to its size when a tall window is widened.
        const float scale = invert ? ratio : 1.0f;
        node.SetLocalScale({scale, scale, 1.0f});
    }
}

void MonoManager::FitNowAndOnResize(engine::Component& owner, const std::function<void()>& fit) {
    fit();
    // An owner outside any canvas is fitted this once and not again on a resize.
    if (auto* canvas = owner.GetGameObject()->GetComponentInParent<engine::Canvas>()) {
        canvas->onScreenResized.AddListener(fit, &owner);
    }
}

void MonoManager::SizeChange(engine::RectTransform& node, bool resize) {
    const float ratio = SceneCanvas::Current().screenRatio;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    if (ratio <= 1.0f) {
        fitWidth = designHeight / height * width;
        // Dividing both sides by ratio offsets a scale of ratio from ScreenAdaptation: at 0.8,
        // designHeight / 0.8 shown at 0.8 is designHeight again.
        node.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, fitWidth / ratio);
        node.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, designHeight / ratio);
    } else {
        fitWidth = 1080.0f;
        // The resize flag matters only in this branch, and fitWidth is set either way. At ratio
        // 1.25 the node becomes 1350 wide.
        if (!resize) return;
        node.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 1080.0f * ratio);
        node.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, designHeight);
    }
}
