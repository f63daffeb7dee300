/*
 * Checks the easing curves against one table of reference values. The first test compares four
 * inner points with a small tolerance, the second wants the ends to be exact and time outside 0 to
 * 1 to be clamped. Both walk the same table, so a row added there is covered by both.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // Reference values (standard equations, worked out in double precision) at t = 0.2, 0.5, 0.7, 0.95.
    std::array<float, 4> expected;
};

// Two quick checks for a row: an In value and its Out value at 0.5 add up to 1 (InQuad 0.25,
// OutQuad 0.75), and each InOut row holds 0.5 there. Back and Elastic rows go below 0 or above 1,
// so results must not be clamped.
const EaseCase easeCases[] = {
    {Ease::Linear, "Linear", {0.2000000f, 0.5000000f, 0.7000000f, 0.9500000f}},
    {Ease::InSine, "InSine", {0.0489435f, 0.2928932f, 0.5460095f, 0.9215409f}},
    {Ease::OutSine, "OutSine", {0.3090170f, 0.7071068f, 0.8910065f, 0.9969173f}},
    {Ease::InOutSine, "InOutSine", {0.0954915f, 0.5000000f, 0.7938926f, 0.9938442f}},
    {Ease::InQuad, "InQuad", {0.0400000f, 0.2500000f, 0.4900000f, 0.9025000f}},
    {Ease::OutQuad, "OutQuad", {0.3600000f, 0.7500000f, 0.9100000f, 0.9975000f}},
    {Ease::InOutQuad, "InOutQuad", {0.0800000f, 0.5000000f, 0.8200000f, 0.9950000f}},
    {Ease::InCubic, "InCubic", {0.0080000f, 0.1250000f, 0.3430000f, 0.8573750f}},
    {Ease::OutCubic, "OutCubic", {0.4880000f, 0.8750000f, 0.9730000f, 0.9998750f}},
    {Ease::InOutCubic, "InOutCubic", {0.0320000f, 0.5000000f, 0.8920000f, 0.9995000f}},
    {Ease::InQuart, "InQuart", {0.0016000f, 0.0625000f, 0.2401000f, 0.8145062f}},
    {Ease::OutQuart, "OutQuart", {0.5904000f, 0.9375000f, 0.9919000f, 0.9999938f}},
    {Ease::InOutQuart, "InOutQuart", {0.0128000f, 0.5000000f, 0.9352000f, 0.9999500f}},
    {Ease::InQuint, "InQuint", {0.0003200f, 0.0312500f, 0.1680700f, 0.7737809f}},
    {Ease::OutQuint, "OutQuint", {0.6723200f, 0.9687500f, 0.9975700f, 0.9999997f}},
    {Ease::InOutQuint, "InOutQuint", {0.0051200f, 0.5000000f, 0.9611200f, 0.9999950f}},
    {Ease::InExpo, "InExpo", {0.0039062f, 0.0312500f, 0.1250000f, 0.7071068f}},
    {Ease::OutExpo, "OutExpo", {0.7500000f, 0.9687500f, 0.9921875f, 0.9986189f}},
    {Ease::InOutExpo, "InOutExpo", {0.0078125f, 0.5000000f, 0.9687500f, 0.9990234f}},
    {Ease::InCirc, "InCirc", {0.0202041f, 0.1339746f, 0.2858572f, 0.6877501f}},
    {Ease::OutCirc, "OutCirc", {0.6000000f, 0.8660254f, 0.9539392f, 0.9987492f}},
    {Ease::InOutCirc, "InOutCirc", {0.0417424f, 0.5000000f, 0.9000000f, 0.9974937f}},
    {Ease::InBack, "InBack", {-0.0464506f, -0.0876975f, 0.0928677f, 0.7805912f}},
    {Ease::OutBack, "OutBack", {0.7058022f, 1.0876975f, 1.0801995f, 1.0039163f}},
    {Ease::InOutBack, "InOutBack", {-0.0925557f, 0.5000000f, 1.0788335f, 1.0111771f}},
    {Ease::InElastic, "InElastic", {-0.0019531f, -0.0156250f, 0.1250000f, 0.3535534f}},
    {Ease::OutElastic, "OutElastic", {1.1250000f, 1.0156250f, 1.0039062f, 0.9993095f}},
    {Ease::InOutElastic, "InOutElastic", {-0.0039062f, 0.5000000f, 0.9760611f, 0.9990234f}},
    {Ease::InBounce, "InBounce", {0.0600000f, 0.2343750f, 0.3193750f, 0.9810937f}},
    {Ease::OutBounce, "OutBounce", {0.3025000f, 0.7656250f, 0.9306250f, 0.9845312f}},
    {Ease::InOutBounce, "InOutBounce", {0.1137500f, 0.5000000f, 0.9550000f, 0.9940625f}},
};

TEST(EaseTest, EachEaseFollowsItsEquation) {
    // Same order as the columns of expected. 0.2 and 0.7 reach both halves of the InOut curves:
    // InOutQuad gives 2 * 0.2^2 = 0.08 and 1 - 2 * 0.3^2 = 0.82.
    const float points[] = {0.2f, 0.5f, 0.7f, 0.95f};
    for (const EaseCase& c : easeCases) {
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(EaseValue(c.ease, points[i]), c.expected[i], 2e-6f) << c.name << " at " << points[i];
        }
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtExactlyOneAndClampsTime) {
    for (const EaseCase& c : easeCases) {
        // Some equations miss the ends: InExpo as 2^(10(t - 1)) gives about 0.001 at 0, so such
        // ends need their own handling to be exact.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << c.name;
        // Without the clamp InQuad would give 0.25 here and 2.25 at 1.5.
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << c.name;
    }
}

}  // namespace
