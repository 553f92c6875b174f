// The conversions between extremum targets and attenuations.

#include "tabelor/shell/extremum_targets.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tabelor::targetAttenuation;
using tabelor::targetFromAttenuation;

// On the X side the loss depends on ε·t alone, so the α of 3 passed here has no part in the
// expected values.
TEST(TargetAttenuation, XSide) {
    // 10·log10(1 + (0.5·1)²) = 10·log10(1.25)
    EXPECT_REAL_NEAR(targetAttenuation(1, 0.5L, 3, true), 0.96910013008056414L, 1e-17L);
    // The target enters squared, so its sign does not change the attenuation.
    EXPECT_REAL_NEAR(targetAttenuation(-1, 0.5L, 3, true), 0.96910013008056414L, 1e-17L);
    EXPECT_EQ(targetAttenuation(0, 0.5L, 3, true), 0);
}

// On the Y side the target divides: 0.5·9/2 = 2.25, so a smaller target means a larger loss.
TEST(TargetAttenuation, YSideMirrorsTheStopband) {
    // |K| = ε·α²/|t| = 0.5·9/2
    EXPECT_REAL_NEAR(targetAttenuation(2, 0.5L, 3, false), 10 * std::log10(1 + 2.25L * 2.25L), 1e-16L);
    // A zero target would divide by zero; the finite figure 1000 takes the place of infinity.
    EXPECT_EQ(targetAttenuation(0, 0.5L, 3, false), 1000);
}

// The squares would be near 1E6000, beyond the 80-bit limit of about 1.2E4932. The expected
// results, near 59994 and 60013 dB, also show that 1000 is not a ceiling for nonzero targets.
TEST(TargetAttenuation, FarOutTargetsStayFinite) {
    // (ε·t)² and α²·ε/t overflow the 80-bit real here; 10·log10(1 + k²) is 20·log10|k|.
    EXPECT_REAL_NEAR(targetAttenuation(1e3000L, 0.5L, 3, true), 20 * (3000 + std::log10(0.5L)), 1e-12L);
    EXPECT_REAL_NEAR(targetAttenuation(-1e-3000L, 0.5L, 3, false), 20 * (3000 + std::log10(4.5L)), 1e-12L);
}

// The three parts start from a negative, a positive and a zero t, since the sign of the result
// comes from the old t and never from the attenuation.
TEST(TargetFromAttenuation, KeepsTheSignAndUsesTheMagnitude) {
    const Real epsilon = 0.5L;
    Real t = -1;
    ASSERT_TRUE(targetFromAttenuation(3, epsilon, 3, true, t));
    EXPECT_REAL_NEAR(t, -std::sqrt(std::pow(10.0L, 0.3L) - 1) / epsilon, 1e-17L);
    t = 1;
    ASSERT_TRUE(targetFromAttenuation(-3, epsilon, 3, true, t));
    EXPECT_REAL_NEAR(t, std::sqrt(std::pow(10.0L, 0.3L) - 1) / epsilon, 1e-17L);
    t = 0;  // a zero target counts as negative
    ASSERT_TRUE(targetFromAttenuation(3, epsilon, 3, true, t));
    EXPECT_LT(t, 0);
}

// Here 40 dB gives 4.5/√9999, about 0.045.
TEST(TargetFromAttenuation, YSide) {
    Real t = 1;
    ASSERT_TRUE(targetFromAttenuation(40, 0.5L, 3, false, t));
    EXPECT_REAL_NEAR(t, 9 * 0.5L / std::sqrt(std::pow(10.0L, 4.0L) - 1), 1e-18L);
}

// The limit of 1000 is inclusive and applies to the magnitude, so -2500 counts as 2500; both old
// signs end in a plain zero.
TEST(TargetFromAttenuation, ThousandDecibelsOrMoreGiveZero) {
    for (bool isX : {true, false}) {
        Real t = -1;
        ASSERT_TRUE(targetFromAttenuation(1000, 0.5L, 3, isX, t));
        EXPECT_EQ(t, 0);
        t = 1;
        ASSERT_TRUE(targetFromAttenuation(-2500, 0.5L, 3, isX, t));
        EXPECT_EQ(t, 0);
    }
}

TEST(TargetFromAttenuation, ZeroDecibelsHasNoFiniteYTarget) {
    Real t = -1;
    EXPECT_FALSE(targetFromAttenuation(0, 0.5L, 3, false, t));
    EXPECT_FALSE(targetFromAttenuation(1e-30L, 0.5L, 3, false, t));  // 10^(tiny) − 1 rounds to 0
    // Two refused calls in a row must have left the starting value alone.
    EXPECT_EQ(t, -1);
    ASSERT_TRUE(targetFromAttenuation(0, 0.5L, 3, true, t));  // on the X side it is the target 0
    EXPECT_EQ(t, 0);
}

// t starts as the target itself because the attenuation has lost the sign; only the magnitude is
// really recovered. The targets cover both signs and magnitudes below, at and above 1.
TEST(TargetFromAttenuation, InvertsTargetAttenuation) {
    for (bool isX : {true, false})
        for (Real target : {-2.0L, -0.3L, 0.7L, 1.0L}) {
            Real t = target;
            ASSERT_TRUE(targetFromAttenuation(targetAttenuation(target, 0.5L, 3, isX), 0.5L, 3, isX, t));
            // The side is streamed to tell which of the two failed.
            EXPECT_REAL_NEAR(t, target, 1e-15L) << isX;
        }
}

}  // namespace
