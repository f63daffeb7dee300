#pragma once

#include "engine/object/GameObject.h"

/// The running scene's canvas as the framework reads it: the screen ratio, the layer screens open
/// under and the dim overlay pop-ups lie on. The game's run-time state derives from it and registers
/// itself; until one registers, `Current` answers a blank canvas (ratio 1, no layers).
class SceneCanvas {
public:
    SceneCanvas() = default;
    ~SceneCanvas();
    SceneCanvas(const SceneCanvas&) = delete;
    SceneCanvas& operator=(const SceneCanvas&) = delete;

    /// The registered canvas of the running engine, else its blank one.
    static SceneCanvas& Current();

    /// A dim overlay from the pool "Mask" (or a copy of `mask`), last under `uiLayer`.
    engine::GameObject* ShowMask();
    /// Parks the overlay in the pool "Mask", at once or `delay` − 0.01 s later.
    void HideMask(engine::GameObject* overlay, float delay);

    float screenRatio = 1.0f;
    engine::WeakRef<engine::GameObject> uiLayer;
    engine::WeakRef<engine::GameObject> mask;

protected:
    /// Makes this the canvas `Current` answers for as long as it lives.
    void RegisterAsCurrent();

private:
    bool registered = false;
};
