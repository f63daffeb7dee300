#include "core/PopUpLife.h"

#include "core/BasePanel.h"
#include "core/SceneCanvas.h"
#include "engine/tween/Tween.h"

void PopUpLife::TakeMask(BasePanel& panel) {
    popUp = panel.GetGameObject();
    mask = SceneCanvas::Current().ShowMask();
    engine::Transform* transform = panel.GetTransform();
    transform->SetSiblingIndex(transform->GetSiblingIndex() + 1);
}

engine::Tween PopUpLife::ScaleIn(float seconds) {
    engine::Transform* transform = popUp->GetTransform();
    transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    return engine::Tween::Scale(transform, 1.0f, seconds).SetEase(engine::Ease::OutBack);
}

void PopUpLife::Close(std::function<void()> afterClose, float seconds, engine::Ease ease) {
    if (closing) return;
    closing = true;
    engine::Tween::Scale(popUp->GetTransform(), 0.0f, seconds)
        .SetEase(ease)
        .OnComplete([closedPopUp = popUp, heldMask = mask, afterClose = std::move(afterClose)] {
            if (heldMask) SceneCanvas::Current().HideMask(heldMask.Get(), 0.0f);
            // Destruction waits for the frame's end, so asking first lets a failing `afterClose` still close.
            engine::Object::Destroy(closedPopUp.Get());
            if (afterClose) afterClose();
        });
}

void PopUpLife::GiveMaskBack(float delay) {
    if (mask) SceneCanvas::Current().HideMask(mask.Get(), delay);
}

void PopUpLife::RaiseAboveAll() {
    if (mask) mask->GetTransform()->SetAsLastSibling();
    if (popUp) popUp->GetTransform()->SetAsLastSibling();
}
