/*
 * Ties a component to the language event from `Awake` to `OnDestroy` and leaves the actual change
 * to the derived class.
 */
#include "text/LanguageFollower.h"

#include "core/EventCenter.h"
#include "engine/object/GameObject.h"
#include "model/LanguageManager.h"

void LanguageFollower::Awake() {
    EventCenter::GetInstance().AddEventListener(LANGUAGE_CHANGE,
                                                engine::Delegate<>(this, &LanguageFollower::LanguageChange));
    if (LanguageManager::GetInstance().languageIndex != 0) LanguageChange();
}

void LanguageFollower::OnDestroy() {
    // The registered delegate holds `this`, so it has to go before the object does.
    EventCenter::GetInstance().RemoveEventListeners(*this);
}

std::string LanguageFollower::ScenePath() const {
    std::string path = GetGameObject()->name;
    // Climbs to the root, putting each parent's name in front.
    for (const engine::GameObject* parent = GetGameObject()->Parent(); parent; parent = parent->Parent()) {
        path = parent->name + "/" + path;
    }
    return path;
}
