/*
 * Keeps track of which canvas is current and lends out its dimming mask through the pool "Mask".
 * Registration and lookup meet in one CanvasSlot.
 */
#include "core/SceneCanvas.h"

#include "core/BaseManager.h"
#include "core/PoolManager.h"

namespace {

/// The running engine's registered canvas and the blank one that stands in before it.
class CanvasSlot : public BaseManager<CanvasSlot> {
public:
    SceneCanvas blank;
    SceneCanvas* registered = nullptr;
};

}  // namespace

SceneCanvas& SceneCanvas::Current() {
    CanvasSlot& slot = CanvasSlot::GetInstance();
    return slot.registered ? *slot.registered : slot.blank;
}

void SceneCanvas::RegisterAsCurrent() {
    CanvasSlot::GetInstance().registered = this;
    registered = true;
}

SceneCanvas::~SceneCanvas() {
    // The blank canvas is a member of the slot, so this return keeps it from reaching for the slot
    // while that is being destroyed.
    if (!registered) return;
    CanvasSlot& slot = CanvasSlot::GetInstance();
    // A canvas registered later keeps its place when an older one dies.
    if (slot.registered == this) slot.registered = nullptr;
}

engine::GameObject* SceneCanvas::ShowMask() {
    engine::GameObject* overlay = PoolManager::GetInstance().GetObj("Mask", *mask, uiLayer->GetTransform());
    overlay->GetTransform()->SetAsLastSibling();
    return overlay;
}

void SceneCanvas::HideMask(engine::GameObject* overlay, float delay) {
    PoolManager::GetInstance().PushObj("Mask", overlay, delay);
}
