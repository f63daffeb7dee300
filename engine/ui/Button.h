#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/ResetOnCopy.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace engine {

/// A control that calls its listeners when clicked. A button that is not interactable still takes the
/// pointer (nothing under it hears the press) but calls nobody. Its target graphic is tinted by state.
class Button : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
    void RemapReferences(const CloneMap& map) override;

    bool interactable = true;
    /// The graphic the transition tints; nothing means the graphic on the button's own object.
    WeakRef<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    Signal<> onClick;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;

protected:
    void OnEnable() override { ApplyTint(); }
    void LateUpdate() override { ApplyTint(); }

private:
    void ApplyTint();
    ResetOnCopy<bool> pressed_;
};

}  // namespace engine
