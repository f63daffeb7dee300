#pragma once

#include <string>

#include "engine/platform/TimeSpan.h"

namespace cashout {

std::string WrappedBlack(const std::string& text);
/// How the PayPal screens show a dollar amount: entry 0 "$" and the amount with `entry0Decimals`
/// decimals in black, entries 1 to 6 the money text, the others the money text in black.
std::string PaypalAmount(float dollars, int entry0Decimals = 2);
/// An amount the way ladder bars and requirement lines show it: x × rate with two decimals, or the
/// whole product of the truncated amount and rate when the rate is above 100; no symbol.
std::string RateAmount(float dollars);
/// rate × dollars in the float's general text form.
std::string GeneralAmount(float dollars);

/// A countdown cut into two-digit parts. A span that has passed reads all zeros, never negative parts.
struct ClockParts {
    std::string hours;
    std::string minutes;
    std::string seconds;

    enum class Hours { Component, Total };
    static ClockParts Of(engine::TimeSpan left, Hours hours);
    /// hh + "h" + mm + "m" + ss + "s".
    std::string Short() const { return hours + "h" + minutes + "m" + seconds + "s"; }
};

/// A 0.3 s toast in the entry's language.
void Toast(const std::string& english, int id, float stayTime = 0.3f);

}  // namespace cashout
