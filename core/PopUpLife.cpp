#include "core/PopUpLife.h"

#include "core/BasePanel.h"
#include "core/SceneCanvas.h"
#include "engine/tween/Tween.h"

void PopUpLife::TakeMask(BasePanel& popUp) {
    popUp_ = popUp.GetGameObject();
    mask_ = SceneCanvas::Current().ShowMask();
    engine::Transform* transform = popUp.GetTransform();
    transform->SetSiblingIndex(transform->GetSiblingIndex() + 1);
}

engine::Tween PopUpLife::ScaleIn(float seconds) {
    engine::Transform* transform = popUp_->GetTransform();
    transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    return engine::Tween::Scale(transform, 1.0f, seconds).SetEase(engine::Ease::OutBack);
}

void PopUpLife::Close(std::function<void()> afterClose, float seconds, engine::Ease ease) {
    if (closing_) return;
    closing_ = true;
    engine::Tween::Scale(popUp_->GetTransform(), 0.0f, seconds)
        .SetEase(ease)
        .OnComplete([popUp = popUp_, mask = mask_, afterClose = std::move(afterClose)] {
            if (mask) SceneCanvas::Current().HideMask(mask.Get(), 0.0f);
            // Destruction waits for the frame's end, so asking first lets a failing `afterClose` still close.
            engine::Object::Destroy(popUp.Get());
            if (afterClose) afterClose();
        });
}

void PopUpLife::GiveMaskBack(float delay) {
    if (mask_) SceneCanvas::Current().HideMask(mask_.Get(), delay);
}

void PopUpLife::RaiseAboveAll() {
    if (mask_) mask_->GetTransform()->SetAsLastSibling();
    if (popUp_) popUp_->GetTransform()->SetAsLastSibling();
}
