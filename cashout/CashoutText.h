#pragma once

#include <string>

#include "engine/platform/TimeSpan.h"

namespace cashout {

std::string WrappedBlack(const std::string& text);
/// How the PayPal screens show a dollar amount: entry 0 "$" and the amount with `entry0Decimals`
/// decimals in black, entries 1 to 6 the money text, the others the money text in black.
std::string PaypalAmount(float dollars, int entry0Decimals = 2);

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
