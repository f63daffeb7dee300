#include "model/GameManager.h"

#include "core/AssetBundleMgr.h"
#include "core/PoolManager.h"
#include "engine/scene/Prefab.h"

void GameManager::SetGameObject(const std::string& objectName, engine::RectTransform* node) {
    if (objectName == "Amz_Btn") {
        amzBtn = node;
    } else if (objectName == "Paypal_Btn") {
        paypalBtn = node;
    } else if (objectName == "Gold_Btn") {
        goldBtn = node;
    }
}

engine::Transform* GameManager::UiLayerOr(engine::Transform* parent) const {
    if (parent) return parent;
    return uiLayer->GetTransform();
}

engine::GameObject* GameManager::ShowGameObject(const std::string& templateName, engine::Transform* parent) {
    const auto& prefab = AssetBundleMgr::GetInstance().GetObject<engine::Prefab>("prefab", templateName);
    return prefab.Instantiate(UiLayerOr(parent));
}

engine::GameObject* GameManager::ShowGameObject(const engine::GameObject& templateObject, engine::Transform* parent) {
    return engine::GameObject::Instantiate(templateObject, UiLayerOr(parent));
}

engine::GameObject* GameManager::ShowMask() {
    engine::GameObject* overlay = PoolManager::GetInstance().GetObj("Mask", *mask, uiLayer->GetTransform());
    overlay->GetTransform()->SetAsLastSibling();
    return overlay;
}

void GameManager::HideMask(engine::GameObject* overlay, float delay) { PoolManager::GetInstance().PushObj("Mask", overlay, delay); }
