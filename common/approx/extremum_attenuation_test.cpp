#include "common/approx/extremum_attenuation.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using approx::Side;

TEST(ExtremumAttenuation, AttenuationAndTargetAreInverse) {
    const long double epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);       // 1 dB
    const long double alpha = std::sqrt(std::sqrt(std::pow(10.0L, 4.0L) - 1) / epsilon);  // 40 dB
    // The default target −1 lies at amax on the X side and at amin on the Y side.
    EXPECT_REAL_NEAR(approx::extremumAttenuation(Side::x, -1, epsilon, alpha), 1, 1e-15L);
    EXPECT_REAL_NEAR(approx::extremumAttenuation(Side::y, -1, epsilon, alpha), 40, 1e-14L);
    EXPECT_EQ(approx::extremumAttenuation(Side::y, 0, epsilon, alpha), 1000);
    for (const Side side : {Side::x, Side::y}) {
        for (const long double a : {0.01L, 0.5L, 3.0L, 20.0L, 80.0L, 999.0L}) {
            const long double f = approx::targetMagnitude(side, a, epsilon, alpha);
            EXPECT_REAL_NEAR(approx::extremumAttenuation(side, f, epsilon, alpha), a, 1e-12L * a);
        }
        EXPECT_EQ(approx::targetMagnitude(side, 1000, epsilon, alpha), 0);
    }
    // A Y target far below the floor gives a large but finite attenuation.
    EXPECT_REAL_NEAR(approx::extremumAttenuation(Side::y, 1e-4000L, epsilon, alpha),
                20 * (std::log10(alpha * alpha * epsilon) + 4000), 1e-9L);
    EXPECT_FALSE(approx::hasFiniteTarget(Side::y, 0));
    EXPECT_TRUE(approx::hasFiniteTarget(Side::x, 0));
}

}  // namespace
