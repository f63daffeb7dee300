#pragma once

#include <functional>

#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Behaviour;
}

/// The life every modal pop-up shares: a dimming mask taken when it is created, the pop-up one place
/// above it; a 0.5 s overshooting scale-in on its first frame; a 0.3 s scale-out on closing, then the
/// mask given back and the pop-up destroyed. A pop-up holds one and calls it from its own steps. The mask
/// also goes back when the pop-up is destroyed in any other way, before the next frame is drawn.
class PopUpLife {
public:
    /// From the pop-up's creation step.
    void TakeMask(engine::Behaviour& panel);
    /// From the pop-up's first frame; the tween, for a pop-up that starts more once it is grown.
    engine::Tween ScaleIn(float seconds = 0.5f);
    /// Scales out in `seconds`, gives the mask back, runs `afterClose` (when given) and destroys the
    /// pop-up. A second call while closing does nothing.
    void Close(std::function<void()> afterClose = {}, float seconds = 0.3f, engine::Ease ease = engine::Ease::OutQuad);
    /// Parks the mask now or `delay` later, for a pop-up that ends in its own way.
    void GiveMaskBack(float delay);
    /// Puts the mask, then the pop-up, last among their siblings: above everything, just over the mask.
    void RaiseAboveAll();
    bool Closing() const { return closing; }

private:
    engine::WeakRef<engine::GameObject> popUp;
    engine::WeakRef<engine::GameObject> mask;
    bool closing = false;
};
