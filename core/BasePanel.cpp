/*
 * Runs a panel's life in a fixed order: controls are indexed before AddEventListener, so an
 * override can already look them up there. The relay hooks are pairs of object and member
 * function, and OnDisable removes them by building the same pairs again, so the two lists must
 * stay in step.
 */
#include "core/BasePanel.h"

#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

void BasePanel::Awake() {
    FindChildrenControl<engine::Button>();
    FindChildrenControl<engine::Image>();
    FindChildrenControl<engine::Text>();
    auto& relay = MonoManager::GetInstance();
    // The pointers name BasePanel's members, but these are virtual, so the subclass's override is
    // what runs.
    relay.AddLateUpdateListener({this, &BasePanel::MyLateUpdate});
    relay.AddUpdateListener({this, &BasePanel::MyUpdate});
    relay.AddFixedUpdateListener({this, &BasePanel::MyFixedUpdate});
    FindChildrenControl<engine::InputField>();
    AddEventListener();
}

void BasePanel::OnDisable() {
    auto& relay = MonoManager::GetInstance();
    relay.RemoveLateUpdateListener({this, &BasePanel::MyLateUpdate});
    relay.RemoveUpdateListener({this, &BasePanel::MyUpdate});
    relay.RemoveFixedUpdateListener({this, &BasePanel::MyFixedUpdate});
}

void BasePanel::OnDestroy() {
    RemoveEventListener();
    // Whatever the panel subscribed ends with it, so no override has to mirror its subscriptions.
    EventCenter::GetInstance().RemoveEventListeners(*this);
}

engine::Transform& BasePanel::RequireChild(const engine::Transform& parent, std::string_view path) {
    if (engine::Transform* child = parent.Find(path)) return *child;
    throw engine::MissingReferenceFault(parent.Name() + " has no child '" + std::string(path) + "'");
}

void BasePanel::Wire(engine::Component& control, const std::string& name) {
    // FindChildrenControl calls this for each control of whatever kind; those that are not buttons
    // are only indexed.
    auto* button = dynamic_cast<engine::Button*>(&control);
    if (!button) return;
    // The name is fixed here: renaming the object later changes neither key nor argument.
    button->onClick.AddListener([this, name] { OnClick(name); }, this);
}
