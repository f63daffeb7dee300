/*
 * Checks three ways of writing numbers against exact texts: Fixed with a set number of decimals,
 * Padded with leading zeros, and General, which changes to an exponent for very large or small
 * values. Fixed rounds the shortest decimal form of the value rather than its binary value, so a
 * float and the same number as a double can give different texts.
 */
#include "engine/platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(NumberFormatTest, FixedDecimalsRoundHalvesAwayFromZero) {
    // 2.675 is stored slightly below that value, yet gives 2.68 because its shortest form is what
    // gets rounded. A result of zero loses its minus sign, as -0.001 gives 0.00, and 99.995
    // carries through to 100.00.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {12.5, 2, "12.50"},
        {150, 2, "150.00"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.675, 2, "2.68"},
        {99.995, 2, "100.00"},
        {0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {0.004, 2, "0.00"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.49, 0, "0"},
        {1234567.891, 2, "1234567.89"},
        {1e21, 2, "1000000000000000000000.00"},
        {std::nan(""), 2, "NaN"},
        {-std::numeric_limits<double>::infinity(), 2, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text);
    }
}

TEST(NumberFormatTest, FixedRoundsAFloatOnItsOwnShortestForm) {
    // 1.005f is 1.00499999523 in binary; its shortest form is 1.005.
    EXPECT_EQ(NumberFormat::Fixed(1.005f, 2), "1.01");
    // As a double the same number has the shortest form 1.0049999952316284, which lies below the
    // half and rounds down.
    EXPECT_EQ(NumberFormat::Fixed(static_cast<double>(1.005f), 2), "1.00");
    EXPECT_EQ(NumberFormat::Fixed(12.5f * 1.0f, 2), "12.50");
    EXPECT_EQ(NumberFormat::Fixed(1.5f * 100.0f, 2), "150.00");
}

TEST(NumberFormatTest, PaddedKeepsLeadingZeros) {
    // The count is a minimum of digits without the sign: -7 becomes -07, and 123 is not cut.
    // LLONG_MIN is here because its positive counterpart does not fit in a long long.
    const struct {
        long long value;
        int digits;
        const char* text;
    } cases[] = {
        {7, 2, "07"},   {0, 2, "00"},  {59, 2, "59"}, {123, 2, "123"},
        {-7, 2, "-07"}, {5, 3, "005"}, {5, 1, "5"},   {LLONG_MIN, 2, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::Padded(c.value, c.digits), c.text);
    }
}

TEST(NumberFormatTest, GeneralFloatTextHasSevenSignificantDigits) {
    // The plain form holds up to seven digits: 9999999 stays as it is and 10000000 becomes 1E+07.
    // On the small side 0.0001 is plain and 0.00001 becomes 1E-05. Longer numbers are rounded
    // first, so 12345678 gives 1.234568E+07.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {22000.0f * 1000.0f, "2.2E+07"},
        {14000.0f * 300.0f, "4200000"},
        {4.5f * 300.0f, "1350"},
        {30.0f * 500.0f, "15000"},
        {0.5f, "0.5"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {99999990.0f, "9.999999E+07"},
        {1.0f / 3.0f, "0.3333333"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {3.4e38f, "3.4E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::General(c.value), c.text);
    }
}

TEST(NumberFormatTest, GeneralDoubleTextHasFifteenSignificantDigits) {
    // Fifteen digits hide the binary tail of 0.1 + 0.2, which is 0.30000000000000004.
    // 999999999999999.9 rounds up to a sixteenth digit and so takes an exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0.3"},           {1.0 / 3.0, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E+15"}, {22000000.0, "22000000"},         {-1e-7, "-1E-07"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::General(c.value), c.text);
    }
}

}  // namespace
}  // namespace engine
