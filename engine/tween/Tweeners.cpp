/*
 * Computes the animated value of each kind of tweener and writes it to its target. The first time
 * a node plays, Capture reads the start value; each step then runs through PlayLoop or Show, which
 * turn local time into eased progress, and on to Apply, which mixes start and end. Nothing is
 * accumulated between steps, so any moment can be shown directly from the captured start. A lost
 * target or a failed getter or setter abandons the root, which stops the whole tween and not just
 * this node.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Guard.h"
#include "engine/runtime/Random.h"

namespace engine::detail {

namespace {

// Exact at both ends, so a finished tween sits on its end value.
template <class T>
T Mix(T start, T end, float progress) {
    // Progress is not clamped, so an ease that overshoots carries on past the end: from 0 to 10, a
    // progress of 1.1 gives 11.
    return start * (1.0f - progress) + end * progress;
}

// The start angle on the same turn as the target, so the tween takes the short way there; whole
// turns written into the target are kept.
float StartAngle(float current, float target) {
    // With current 350 and target 450, one turn is set aside and the base is 90. The difference of
    // -260 becomes 100, so the start is -10, the same angle as 350, and the tween covers 460
    // degrees: the short 100 plus the stated turn.
    const float turns = std::trunc(target / 360.0f);
    const float base = target - 360.0f * turns;
    float difference = std::fmod(base - current, 360.0f);
    // Brings the difference into (-180, 180]; an exact half turn therefore goes the positive way.
    if (difference > 180.0f) {
        difference -= 360.0f;
    } else if (difference <= -180.0f) {
        difference += 360.0f;
    }
    return base - difference;
}

}  // namespace

void Tweener::PlayLoop(double /*from*/, double to) {
    Show(std::max(to, 0.0));
}

void Tweener::Show(double local) {
    // A tween of no length counts as finished, which also avoids dividing zero by zero.
    const double progress = duration_ > 0.0f ? local / duration_ : 1.0;
    Apply(EaseValue(ease, static_cast<float>(progress)));
}

TransformVectorTweener::TransformVectorTweener(WeakRef<Transform> target, Getter getter, Setter setter, Vector3 end,
                                               float duration)
    : TargetTweener(target, duration), getter_(getter), setter_(setter), end_(end) {}

void TransformVectorTweener::Capture() {
    if (Transform* target = TargetOrAbandon()) start_ = (target->*getter_)();
}

void TransformVectorTweener::Apply(float progress) {
    if (Transform* target = TargetOrAbandon()) (target->*setter_)(Mix(start_, end_, progress));
}

RotationTweener::RotationTweener(WeakRef<Transform> target, Vector3 endDegrees, float duration)
    : TargetTweener(target, duration), end_(endDegrees) {}

void RotationTweener::Capture() {
    Transform* target = TargetOrAbandon();
    if (!target) return;
    const Vector3 current = target->LocalEulerAngles();
    start_ = {StartAngle(current.x, end_.x), StartAngle(current.y, end_.y), StartAngle(current.z, end_.z)};
}

void RotationTweener::Apply(float progress) {
    if (Transform* target = TargetOrAbandon()) target->SetLocalEulerAngles(Mix(start_, end_, progress));
}

ShakeTweener::ShakeTweener(WeakRef<Transform> target, float duration, Settings settings)
    : TargetTweener(target, duration), settings_(settings) {}

void ShakeTweener::Capture() {
    Transform* target = TargetOrAbandon();
    if (!target) return;
    start_ = target->LocalPosition();
    // At least two offsets: one that moves and the closing zero. This also keeps `count - 1` in
    // the fade from being zero. A vibrato of 10 over 0.5 seconds gives 5.
    const int count = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * LoopDuration()));
    offsets_.assign(static_cast<std::size_t>(count), Vector3(0.0f));
    // Each shake heads roughly back the way the last one came, within `randomness` degrees.
    float angle = Random::Range(0.0f, 360.0f);
    // Stops one short of the end, so the last offset keeps the zero it was assigned and the shake
    // returns to the start.
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle += 180.0f + Random::Range(-settings_.randomness, settings_.randomness);
        // With 5 offsets the fade runs 1, 0.75, 0.5, 0.25, and the fifth is the zero.
        const float fade = settings_.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        const float radians = glm::radians(angle);
        const float depth = settings_.strength.z != 0.0f ? Random::Range(-1.0f, 1.0f) : 0.0f;
        offsets_[static_cast<std::size_t>(i)] =
            Vector3(std::cos(radians), std::sin(radians), depth) * settings_.strength * fade;
    }
}

void ShakeTweener::Apply(float progress) {
    Transform* target = TargetOrAbandon();
    if (!target) return;
    // The clamp keeps an overshooting ease from indexing outside the offsets. With 5 offsets,
    // progress 0.5 scales to 2.5: halfway from offset 1 to offset 2.
    const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
    // At progress 1 the scaled value equals the size, so the index is held at the last offset and
    // the remainder becomes a full 1.
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), offsets_.size() - 1);
    const Vector3 from = index == 0 ? Vector3(0.0f) : offsets_[index - 1];
    const Vector3 offset = Mix(from, offsets_[index], scaled - static_cast<float>(index));
    // Snapping the offset rather than the position keeps the end on the start.
    target->SetLocalPosition(start_ + (settings_.snapping ? glm::round(offset) : offset));
}

JumpTweener::JumpTweener(WeakRef<Transform> target, Vector3 end, float power, int jumps, float duration)
    : TargetTweener(target, duration), end_(end), power_(power), jumps_(std::max(jumps, 1)) {}

void JumpTweener::Capture() {
    if (Transform* target = TargetOrAbandon()) start_ = target->Position();
}

void JumpTweener::Apply(float progress) {
    Transform* target = TargetOrAbandon();
    if (!target) return;
    Vector3 point = Mix(start_, end_, progress);
    const float hops = progress * static_cast<float>(jumps_);
    const float inHop = hops - std::floor(hops);
    // A parabola that is 0 at both ends of a hop and reaches `power_` in the middle. With 2 jumps,
    // progress 0.25 is the top of the first hop; at progress 1 the fraction is 0, so the last hop
    // lands on the end.
    point.y += power_ * 4.0f * inHop * (1.0f - inHop);
    target->SetPosition(point);
}

ColorTweener::ColorTweener(WeakRef<Graphic> target, Color end, bool alphaOnly, float duration)
    : TargetTweener(target, duration), end_(end), alphaOnly_(alphaOnly) {}

void ColorTweener::Capture() {
    Graphic* target = TargetOrAbandon();
    if (!target) return;
    start_ = target->color;
    // Giving the end the captured red, green and blue lets Apply treat both cases alike. It still
    // writes those channels, so a colour change made elsewhere during an alpha tween is
    // overwritten.
    if (alphaOnly_) end_ = {start_.r, start_.g, start_.b, end_.a};
}

void ColorTweener::Apply(float progress) {
    Graphic* target = TargetOrAbandon();
    if (!target) return;
    target->color = {Mix(start_.r, end_.r, progress), Mix(start_.g, end_.g, progress), Mix(start_.b, end_.b, progress),
                     Mix(start_.a, end_.a, progress)};
}

FloatTweener::FloatTweener(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
    : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

void FloatTweener::Capture() {
    if (!RunGuarded("tween", "getter", [this] { start_ = getter_(); })) Abandon();
}

void FloatTweener::Apply(float progress) {
    const float value = Mix(start_, end_, progress);
    if (!RunGuarded("tween", "setter", [this, value] { setter_(value); })) Abandon();
}

}  // namespace engine::detail
