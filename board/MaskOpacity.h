#pragma once

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

/// Sets the opacity of a dimming overlay taken from `GameManager.ShowMask`.
inline void SetMaskOpacity(engine::GameObject& overlay, float alpha) {
    auto* image = overlay.GetComponent<engine::Image>();
    if (!image) throw engine::MissingReferenceFault("the mask has no image");
    image->color.a = alpha;
}
