#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/ui/Signal.h"

namespace engine {

/// Sits on a scene's interface root and scales it to the design height, so that world positions under it
/// are screen pixels (origin bottom-left) while layouts keep working in design units.
class Canvas : public Behaviour {
public:
    static constexpr float referenceHeight = 1920.0f;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    /// Screen height ÷ 1920.
    float ScaleFactor() const;
    /// (screen width ÷ scale, 1920), in design units.
    Vector2 Size() const;
    /// Puts the root rectangle over the screen: pivot and anchors at (0, 0), size `Size()`, scale
    /// `ScaleFactor()`. Runs when enabled and whenever the screen size changes.
    void Refresh();
    /// Refreshes after the screen changed size (a resized window), then tells `onScreenResized`.
    void FollowScreen();

    /// Heard by what fits itself to the screen's shape: it is called with the canvas already refreshed.
    Signal<> onScreenResized;

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace engine
