#include "tabelor/approx/response_values.h"

#include "testing/tabelor_tables.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabelor {
namespace {

/// Order 1 with v = α·X.cte·X(w)/(Y.cte·Yr(w)) = w: X = w, Yr = 1.
TableItem identityCharacteristic() {
    TableItem item;
    item.order = 1;
    item.alpha = 2;
    item.polyX = poly({0, 1}, 5);
    item.polyY = poly({0, 1}, 10);
    return item;
}

TEST(ResponseValues, CharacteristicIsLinearUpToOneThenOnePerDecade) {
    const TableItem item = identityCharacteristic();
    struct Case {
        Real v, y;
    };
    for (const Case& c : {Case{10, 2}, Case{0.5L, 0.5L}, Case{-100, -3}, Case{1, 1}, Case{0, 0}, Case{-0.25L, -0.25L}})
        EXPECT_REAL_NEAR(characteristicValue(item, c.v), c.y, 1e-17L) << "v = " << static_cast<double>(c.v);
}

TEST(ResponseValues, CharacteristicAtAZeroOfYrIsOffTheScale) {
    TableItem item = identityCharacteristic();
    item.polyY = poly({-1, 1});  // Yr(w) = 1 − w
    EXPECT_GT(characteristicValue(item, 1), 1000);
}

TEST(ResponseValues, GainOfButterworthAndAtATransmissionZero) {
    TableItem item = testing::butterworth3();
    // |H|² = 1/(1 + w⁶): −3.0103 dB at the edge, −60 dB a decade above; the
    // factor 10/ln 10 is written with 10 digits, hence the relative 1E-9
    EXPECT_REAL_NEAR(gainValue(item, 1), -10 * std::log10(2.0L), 3e-9L);
    EXPECT_REAL_NEAR(gainValue(item, 10), -10 * std::log10(1 + 1e6L), 6e-8L);
    item.polyP = poly({4, 0, 1});  // a zero at w = 2
    EXPECT_REAL_NEAR(gainValue(item, 2), -200, 1e-6L);
}

TEST(ResponseValues, GroupDelayOfButterworth) {
    const TableItem item = testing::butterworth3();
    const Polynomial derivative = poly({2, 4, 3});
    // τ(w) = (2 + w² + 2w⁴)/(1 + w⁶) for E = s³ + 2s² + 2s + 1
    for (Real w : {0.0L, 0.5L, 1.0L, 3.0L})
        EXPECT_REAL_NEAR(groupDelayValue(item.polyE, derivative, w), (2 + w * w + 2 * w * w * w * w) / (1 + std::pow(w, 6)),
                    1e-15L);
}

}  // namespace
}  // namespace tabelor
