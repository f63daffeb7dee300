#pragma once

namespace engine {

/// Shapes of a tween's progress over time. Back eases overshoot by 1.70158.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween gets unless it is given another.
inline constexpr Ease defaultEase = Ease::OutQuad;

/// Eased progress for time `t` in [0, 1]: exactly 0 at 0 and exactly 1 at 1; Back and Elastic leave
/// [0, 1] in between. `t` outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

}  // namespace engine
