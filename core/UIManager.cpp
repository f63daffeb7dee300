/*
 * Destroys a registered panel's object and drops its entry, even if already destroyed.
 */
#include "core/UIManager.h"

void UIManager::HidePanel(const std::string& name) {
    const auto it = panelDic.find(name);
    if (it == panelDic.end()) return;
    if (BasePanel* panel = it->second.Get()) engine::Object::Destroy(panel->GetGameObject());
    panelDic.erase(it);
}
