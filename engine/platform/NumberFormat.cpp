/*
 * Formats floating-point values by working on their decimal digits instead of doing binary
 * arithmetic. A value is split into its shortest round-trip digits and a decimal exponent, cut to
 * the wanted number of digits with rounding, and then written in positional or exponent form.
 * Fixed and general text share these steps but differ in how many digits they keep; not-a-number
 * and infinities leave before any digits are made. Padded integers take a separate path through
 * their unsigned magnitude.
 */
#include "engine/platform/NumberFormat.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

constexpr int FloatPrecision = 7;
constexpr int DoublePrecision = 15;

/// A finite value as ±0.d1d2d3… × 10^exponent, without trailing zeros; no digits means zero.
struct Decimal {
    // Negative zero sets this too, with no digits, so writers must look at the digits before they
    // print a sign.
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void TrimTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
}

template <typename T>
Decimal Shortest(T value) {
    char buffer[64];
    // The shortest text that reads back as the same value, like "1.25e-01".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    assert(error == std::errc());
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    Decimal number;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        number.negative = true;
        ++pos;
    }
    const std::size_t e = text.find('e');
    for (; pos < e; ++pos) {
        if (text[pos] != '.') number.digits += text[pos];
    }
    const char* exponentText = text.data() + e + 1;
    // `from_chars` does not accept a leading plus sign, though it does read a minus.
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, end, number.exponent);
    // Scientific text has one digit before the point and this form has none: 12.5 arrives as
    // "1.25e+01" and becomes digits 125 with exponent 2.
    ++number.exponent;
    TrimTrailingZeros(number);
    return number;
}

/// Rounds to the first `count` digits, halves away from zero.
void KeepDigits(Decimal& number, int count) {
    if (count >= static_cast<int>(number.digits.size())) return;
    // The rounding place lies above the first digit by more than one position, so the value is
    // under half a unit: 0.004 to one decimal has exponent -2 and count -1, and becomes zero.
    if (count < 0) {
        number.digits.clear();
        return;
    }
    const bool roundUp = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    // The carry runs through trailing nines, which turn into dropped zeros. For 9.996 to two
    // decimals, 999 empties out, the digits become 1 and the exponent goes from 1 to 2, giving
    // "10.00".
    if (roundUp) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits.assign(1, '1');
            ++number.exponent;
        } else {
            ++number.digits.back();
        }
    }
    TrimTrailingZeros(number);
}

// Places outside the stored digits read as zero on both sides, which restores trimmed zeros and
// fills the gap after the point in a value like 0.004.
char DigitAt(const Decimal& number, int index) {
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(index)]
                                                                        : '0';
}

std::string Positional(const Decimal& number, int decimals) {
    // A negative value rounded away to nothing loses its sign: -0.001 to two decimals reads
    // "0.00".
    std::string text = number.negative && !number.digits.empty() ? "-" : "";
    if (number.exponent <= 0) text += '0';
    for (int i = 0; i < number.exponent; ++i) text += DigitAt(number, i);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(number, number.exponent + i);
    return text;
}

// Needs at least one digit; `GeneralText` returns "0" for an empty number before it gets here.
std::string Scientific(const Decimal& number) {
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    const int exponent = number.exponent - 1;
    text += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    // The exponent has at least two digits: 5 reads "05", while 100 stays as it is.
    if (magnitude.size() < 2) text += '0';
    return text + magnitude;
}

template <typename T>
std::string NonFinite(T value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

template <typename T>
std::string FixedText(T value, int decimals) {
    assert(decimals >= 0);
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal number = Shortest(value);
    // Digits before the point plus the decimals: 12.345 to two decimals has exponent 2, keeps four
    // digits and gives "12.35".
    KeepDigits(number, number.exponent + decimals);
    return Positional(number, decimals);
}

template <typename T>
std::string GeneralText(T value, int precision) {
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal number = Shortest(value);
    KeepDigits(number, precision);
    if (number.digits.empty()) return "0";
    // Taken after rounding, since a carry can change the form: the double 999999999999999.9 rounds
    // to fifteen digits as 1 with exponent 16, and so reads "1E+15".
    const int exponent = number.exponent - 1;
    if (exponent < -4 || exponent >= precision) return Scientific(number);
    // Negative for whole numbers with trimmed zeros: 1200 has two digits and exponent 4, so no
    // decimals are written and the zeros are filled in.
    const int decimals = static_cast<int>(number.digits.size()) - number.exponent;
    return Positional(number, decimals > 0 ? decimals : 0);
}

}  // namespace

std::string NumberFormat::Fixed(float value, int decimals) {
    return FixedText(value, decimals);
}
std::string NumberFormat::Fixed(double value, int decimals) {
    return FixedText(value, decimals);
}

std::string NumberFormat::Padded(long long value, int minDigits) {
    // The magnitude as unsigned, so the most negative value has one too.
    const auto magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

std::string NumberFormat::General(float value) {
    return GeneralText(value, FloatPrecision);
}
std::string NumberFormat::General(double value) {
    return GeneralText(value, DoublePrecision);
}

}  // namespace engine
