/*
 * Tracks whether the button is held, tints its graphic to match and passes clicks on to listeners.
 * Pointer events tint at once; the LateUpdate pass picks up changes made to the public fields from
 * code.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData& /*pointer*/) {
    *pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& /*pointer*/) {
    *pressed_ = false;
    ApplyTint();
}

void Button::RemapReferences(const CloneMap& map) {
    map.Remap(targetGraphic);
}

void Button::OnPointerClick(const PointerEventData& /*pointer*/) {
    if (interactable) onClick.Invoke();
}

void Button::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) graphic = GetComponent<Graphic>();
    if (!graphic) return;
    // Not interactable wins over pressed.
    graphic->SetTint(!interactable ? disabledColor : *pressed_ ? pressedColor : normalColor);
}

}  // namespace engine
