/*
 * Builds the node for each kind of tween and hands it to the running engine's manager, whose id
 * the returned handle keeps. Makers with a target check it through Required, while To checks its
 * two functions. They all end in Start, so a tween without a running engine is refused in one
 * place.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweeners.h"

namespace engine {

namespace {

// Hands the target back so the check fits inside the node's argument list: a missing target throws
// before any node reaches the manager.
template <class T>
WeakRef<T> Required(WeakRef<T> target) {
    if (!target) throw MissingReferenceFault("a tween needs a target that exists");
    return target;
}

}  // namespace

Tween Tween::Start(std::unique_ptr<detail::TweenNode> node) {
    TweenManager* manager = TweenManager::Running();
    // The node already exists at this point; its unique_ptr frees it when this throws.
    if (!manager) throw Fault("tweens need a running engine");
    return Tween(manager->Add(std::move(node)));
}

Tween Tween::Move(WeakRef<Transform> target, Vector3 position, float duration) {
    // World move, local move and scale share one tweener class and differ in the getter and setter
    // passed to it.
    return Start(std::make_unique<detail::TransformVectorTweener>(Required(target), &Transform::Position,
                                                                  &Transform::SetPosition, position, duration));
}

Tween Tween::LocalMove(WeakRef<Transform> target, Vector3 position, float duration) {
    return Start(std::make_unique<detail::TransformVectorTweener>(Required(target), &Transform::LocalPosition,
                                                                  &Transform::SetLocalPosition, position, duration));
}

Tween Tween::Scale(WeakRef<Transform> target, float scale, float duration) {
    // The target is checked by the vector overload.
    return Scale(target, Vector3(scale), duration);
}

Tween Tween::Scale(WeakRef<Transform> target, Vector3 scale, float duration) {
    return Start(std::make_unique<detail::TransformVectorTweener>(Required(target), &Transform::LocalScale,
                                                                  &Transform::SetLocalScale, scale, duration));
}

Tween Tween::LocalRotate(WeakRef<Transform> target, Vector3 degrees, float duration) {
    return Start(std::make_unique<detail::RotationTweener>(Required(target), degrees, duration));
}

Tween Tween::ShakePosition(WeakRef<Transform> target, float duration, Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    return Start(std::make_unique<detail::ShakeTweener>(
        Required(target), duration, detail::ShakeTweener::Settings{strength, vibrato, randomness, snapping, fadeOut}));
}

Tween Tween::Jump(WeakRef<Transform> target, Vector3 position, float power, int jumps, float duration) {
    return Start(std::make_unique<detail::JumpTweener>(Required(target), position, power, jumps, duration));
}

Tween Tween::Color(WeakRef<Graphic> target, engine::Color color, float duration) {
    return Start(std::make_unique<detail::ColorTweener>(Required(target), color, false, duration));
}

Tween Tween::Fade(WeakRef<Graphic> target, float alpha, float duration) {
    // The true flag marks an alpha-only tween, so the three 1s are mere filler.
    return Start(
        std::make_unique<detail::ColorTweener>(Required(target), engine::Color{1, 1, 1, alpha}, true, duration));
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    // An empty function would otherwise fail later, when the tween calls it, far from the code
    // that made it.
    if (!getter || !setter) throw Fault("a value tween needs a getter and a setter");
    return Start(std::make_unique<detail::FloatTweener>(std::move(getter), std::move(setter), end, duration));
}

Tween& Tween::SetEase(Ease ease) {
    // The cast gives null both for a tween that has ended and for a node that is not a Tweener, so
    // either leaves the call without effect.
    if (auto* tweener = dynamic_cast<detail::Tweener*>(Node())) tweener->ease = ease;
    return *this;
}

}  // namespace engine
