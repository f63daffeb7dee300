#pragma once

#include <functional>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"
#include "engine/ui/Graphic.h"

namespace engine::detail {

/// A node that moves one value from a start (read when it first plays) to an end over its duration.
class Tweener : public TweenNode {
public:
    explicit Tweener(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

    Ease ease = defaultEase;

    double LoopDuration() const override { return duration_; }

protected:
    /// Sets the value for eased progress `progress`: 0 is the start, 1 the end.
    virtual void Apply(float progress) = 0;

    void PlayLoop(double from, double to) override;
    void Show(double local) override;

private:
    float duration_;
};

/// A tweener whose target may be destroyed while it runs; it is then abandoned quietly.
template <class T>
class TargetTweener : public Tweener {
public:
    TargetTweener(WeakRef<T> target, float duration) : Tweener(duration), target_(target) {}

    bool TargetAlive() const override { return static_cast<bool>(target_); }

protected:
    /// The target, or null after abandoning the tween.
    T* TargetOrAbandon() {
        T* target = target_.Get();
        if (!target) Abandon();
        return target;
    }

private:
    WeakRef<T> target_;
};

/// Position (world or local) or scale of a transform.
class TransformVectorTweener : public TargetTweener<Transform> {
public:
    using Getter = Vector3 (Transform::*)() const;
    using Setter = void (Transform::*)(Vector3);

    TransformVectorTweener(WeakRef<Transform> target, Getter getter, Setter setter, Vector3 end, float duration);

protected:
    void Capture() override;
    void Apply(float progress) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 start_{0.0f};
    Vector3 end_;
};

/// Local rotation through Euler angles. Each axis goes the short way to the target angle, plus one
/// whole turn per 360 degrees the target states: from 0, a target of 360 spins once.
class RotationTweener : public TargetTweener<Transform> {
public:
    RotationTweener(WeakRef<Transform> target, Vector3 endDegrees, float duration);

protected:
    void Capture() override;
    void Apply(float progress) override;

private:
    Vector3 start_{0.0f};
    Vector3 end_;
};

/// Shakes the local position through random points around the start and ends on the start.
class ShakeTweener : public TargetTweener<Transform> {
public:
    struct Settings {
        Vector3 strength;
        int vibrato;
        float randomness;
        bool snapping;
        bool fadeOut;
    };

    ShakeTweener(WeakRef<Transform> target, float duration, Settings settings);

protected:
    void Capture() override;
    void Apply(float progress) override;

private:
    Settings settings_;
    Vector3 start_{0.0f};
    /// Offsets from the start, one per shake; the last is zero.
    std::vector<Vector3> offsets_;
};

/// World position along a straight line plus `jumps` hops of height `power` (negative dips).
class JumpTweener : public TargetTweener<Transform> {
public:
    JumpTweener(WeakRef<Transform> target, Vector3 end, float power, int jumps, float duration);

protected:
    void Capture() override;
    void Apply(float progress) override;

private:
    Vector3 start_{0.0f};
    Vector3 end_;
    float power_;
    int jumps_;
};

/// A graphic's colour, or its alpha alone.
class ColorTweener : public TargetTweener<Graphic> {
public:
    ColorTweener(WeakRef<Graphic> target, Color end, bool alphaOnly, float duration);

protected:
    void Capture() override;
    void Apply(float progress) override;

private:
    Color start_;
    Color end_;
    bool alphaOnly_;
};

/// Any float, through a getter and a setter. A fault they throw is logged and ends the tween.
class FloatTweener : public Tweener {
public:
    FloatTweener(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

protected:
    void Capture() override;
    void Apply(float progress) override;

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float start_ = 0.0f;
    float end_;
};

}  // namespace engine::detail
