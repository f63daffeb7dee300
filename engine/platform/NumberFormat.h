#pragma once

#include <string>

namespace engine {

/// Number texts in the game's fixed formats, always with a full stop as the decimal separator. Rounding
/// works on the value's shortest decimal form (0.125 → "0.13", 2.675f → "2.68") and takes halves away
/// from zero. Not-a-number and infinities read "NaN", "Infinity" and "-Infinity".
class NumberFormat {
public:
    /// Exactly `decimals` decimals: "0.00" and "f2" are 2, "0" is 0. 12.5 → "12.50".
    static std::string Fixed(float value, int decimals);
    static std::string Fixed(double value, int decimals);
    /// At least `minDigits` digits, zeros in front: "00" is 2 (7 → "07", -7 → "-07").
    static std::string Padded(long long value, int minDigits);
    /// General text: at most 7 significant digits for a float, 15 for a double, no trailing zeros, and the
    /// exponent form ("2.2E+07", "1E-05") when the decimal exponent is at least that precision or below -4.
    static std::string General(float value);
    static std::string General(double value);
};

}  // namespace engine
