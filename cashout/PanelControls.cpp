#include "cashout/PanelControls.h"

#include "engine/runtime/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cashout {

namespace {

template <class T>
T* Control(const BasePanel& panel, const std::string& name) {
    T* control = panel.GetControl<T>(name);
    if (!control) engine::Debug::LogWarning(panel.GetGameObject()->name + " has no control '" + name + "'");
    return control;
}

}  // namespace

void SetText(const BasePanel& panel, const std::string& label, const std::string& text) {
    if (auto* control = Control<engine::Text>(panel, label)) control->text = text;
}

std::string TextOf(const BasePanel& panel, const std::string& label) {
    const auto* control = Control<engine::Text>(panel, label);
    return control ? control->text : std::string();
}

void SetShown(const BasePanel& panel, const std::string& control, bool shown) {
    if (auto* found = Control<engine::Component>(panel, control)) found->GetGameObject()->SetActive(shown);
}

void SetFill(const BasePanel& panel, const std::string& image, float amount) {
    if (auto* control = Control<engine::Image>(panel, image)) control->fillAmount = amount;
}

void SetSprite(const BasePanel& panel, const std::string& image, const engine::Sprite* sprite, bool nativeSize) {
    if (!sprite) return;
    auto* control = Control<engine::Image>(panel, image);
    if (!control) return;
    control->sprite = sprite;
    if (nativeSize) control->SetNativeSize();
}

}  // namespace cashout
