#include "core/PopUpLife.h"

#include "core/BasePanel.h"
#include "engine/tween/Tween.h"
#include "model/GameManager.h"

void PopUpLife::TakeMask(BasePanel& popUp) {
    popUp_ = popUp.GetGameObject();
    mask_ = GameManager::GetInstance().ShowMask();
    engine::Transform* transform = popUp.GetTransform();
    transform->SetSiblingIndex(transform->GetSiblingIndex() + 1);
}

void PopUpLife::ScaleIn() {
    engine::Transform* transform = popUp_->GetTransform();
    transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tween::Scale(transform, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void PopUpLife::Close(std::function<void()> afterClose) {
    if (closing_) return;
    closing_ = true;
    engine::Tween::Scale(popUp_->GetTransform(), 0.0f, 0.3f)
        .OnComplete([popUp = popUp_, mask = mask_, afterClose = std::move(afterClose)] {
            if (mask) GameManager::GetInstance().HideMask(mask.Get(), 0.0f);
            // Destruction waits for the frame's end, so asking first lets a failing `afterClose` still close.
            engine::Object::Destroy(popUp.Get());
            if (afterClose) afterClose();
        });
}
