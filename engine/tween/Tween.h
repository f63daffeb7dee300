#pragma once

#include <functional>
#include <memory>

#include "engine/object/Math.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Graphic;
class Transform;

/// A handle to one tween: a value animated from where it is when the tween starts to an end value.
///
/// Every maker throws `MissingReferenceFault` for a missing target. Each tween starts in the next tween
/// phase with the default ease, OutQuad, and ends exactly on its end value.
class Tween : public TweenHandle<Tween> {
public:
    /// An empty handle: never active.
    Tween() = default;

    /// World position.
    static Tween Move(WeakRef<Transform> target, Vector3 position, float duration);
    static Tween LocalMove(WeakRef<Transform> target, Vector3 position, float duration);
    static Tween Scale(WeakRef<Transform> target, float scale, float duration);
    static Tween Scale(WeakRef<Transform> target, Vector3 scale, float duration);
    /// Local rotation to Euler angles in degrees. Each axis turns the short way to its angle, plus one
    /// full turn per 360 degrees stated: from 0, a z of 360 spins once.
    static Tween LocalRotate(WeakRef<Transform> target, Vector3 degrees, float duration);
    /// Shakes the local position around where it starts (`vibrato` shakes a second, each within
    /// `randomness` degrees of the way back) and ends exactly there. `snapping` keeps the offsets whole;
    /// `fadeOut` lets the shakes die down.
    static Tween ShakePosition(WeakRef<Transform> target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    /// Moves to a world position in `jumps` hops of height `power` (a negative power dips) and lands
    /// exactly on it.
    static Tween Jump(WeakRef<Transform> target, Vector3 position, float power, int jumps, float duration);
    static Tween Color(WeakRef<Graphic> target, engine::Color color, float duration);
    /// The graphic's alpha alone.
    static Tween Fade(WeakRef<Graphic> target, float alpha, float duration);
    /// Any float: `getter` gives the start once, `setter` takes every step's value.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

    Tween& SetEase(Ease ease);

private:
    using TweenHandle::TweenHandle;
    static Tween Start(std::unique_ptr<detail::TweenNode> node);
};

}  // namespace engine
