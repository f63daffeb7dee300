/*
 * Turns a tween's linear progress into eased progress with closed-form curves. EaseValue settles
 * both ends itself and passes the times in between to Evaluate, which picks the formula by ease
 * and computes in double. The helpers above Evaluate serve the power and bounce families. Nothing
 * here keeps state, so a result depends on the ease and the time alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double backOvershoot = 1.70158;

// Four arcs of one parabola, n1 being d1 squared so that neighbouring arcs meet at exactly 1.
// Changing one constant alone opens a jump between arcs.
double OutBounce(double t) {
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    if (t < 1.0 / d1) return n1 * t * t;
    if (t < 2.0 / d1) {
        // Recentres time on the arc's lowest point. For t = 0.5 this leaves about -0.04545, and
        // the result is 0.015625 + 0.75 = 0.765625.
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

// The in-out form of a power ease: the in half, then the mirrored out half.
double InOutPower(double t, double power) {
    // Both halves give 0.5 at t = 0.5. The second base runs from 1 down to 0 there, so pow gets no
    // negative base; with power 3, t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5 ? std::pow(2.0, power - 1.0) * std::pow(t, power) : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * pi / 2.0);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2.0);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic:
            return InOutPower(t, 3.0);
        case Ease::InQuart:
            return std::pow(t, 4.0);
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart:
            return InOutPower(t, 4.0);
        case Ease::InQuint:
            return std::pow(t, 5.0);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5.0);
        case Ease::InOutQuint:
            return InOutPower(t, 5.0);
        case Ease::InExpo:
            // Near t = 0 this is about 0.001 rather than 0, so the curve relies on EaseValue to
            // pin its start.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
        case Ease::InBack:
            return (backOvershoot + 1.0) * t * t * t - backOvershoot * t * t;
        case Ease::OutBack:
            return 1.0 + (backOvershoot + 1.0) * std::pow(t - 1.0, 3.0) + backOvershoot * std::pow(t - 1.0, 2.0);
        case Ease::InOutBack: {
            // Each half is scaled to half height, so a larger factor is needed to keep the dip
            // near 0.1, about as deep as that of InBack.
            constexpr double c = backOvershoot * 1.525;
            return t < 0.5 ? std::pow(2.0 * t, 2.0) * ((c + 1.0) * 2.0 * t - c) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2.0) * ((c + 1.0) * (2.0 * t - 2.0) + c) + 2.0) / 2.0;
        }
        case Ease::InElastic:
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * 2.0 * pi / 3.0);
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * 2.0 * pi / 3.0) + 1.0;
        case Ease::InOutElastic: {
            // Shared by both halves: at t = 0.5 the sine is -1, so either branch gives 0.5 and the
            // curve has no seam.
            const double wave = std::sin((20.0 * t - 11.125) * 2.0 * pi / 4.5);
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
        }
        case Ease::InBounce:
            // Mirrored in both time and value, so the small bounces come first.
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at half height: t = 0.75 gives (1 + OutBounce(0.5)) /
            // 2 = 0.8828125.
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached for a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are pinned so a finished tween sits exactly on its end value, whatever rounding the
    // equations carry.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, t));
}

}  // namespace engine
