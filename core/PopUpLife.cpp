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
            if (mask) GameManager::GetInstance().HideMask(mask.Get(), 0.0f);
            if (afterClose) afterClose();
            engine::Object::Destroy(popUp.Get());
        });
}

void PopUpLife::GiveMaskBack(float delay) {
    if (mask_) GameManager::GetInstance().HideMask(mask_.Get(), delay);
}
