#include "tabelor/synthesis/e_series.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tabelor {
namespace {

// The series as the standard tables print them, one decade each (E12 and E48
// here; E24 and E96 through the rule that builds them, below).
const std::vector<int> e12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
const std::vector<int> e48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                              215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                              464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

/// E24 and E96: 10^(i/n) rounded to 2 or 3 digits, E24 with the eight values
/// the standard keeps from the older series.
std::vector<int> byRule(int n) {
    const int digits = n == 24 ? 10 : 100;
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(static_cast<int>(std::lround(digits * std::pow(10.0, double(i) / n))));
    if (n == 24) {
        for (int& v : values) {
            for (const auto& [computed, kept] : {std::pair{26, 27}, {29, 30}, {32, 33}, {35, 36}, {38, 39},
                                                 {42, 43}, {46, 47}, {83, 82}})
                if (v == computed) {
                    v = kept;
                    break;
                }
        }
    }
    return values;
}

std::vector<int> table(int n) {
    if (n == 12) return e12;
    if (n == 48) return e48;
    return byRule(n);
}

// Every value of each series' table is in the series, in order, and rounds to itself in every decade.
TEST(ESeries, TheSeriesAreTheStandardTables) {
    for (const int n : {12, 24, 48, 96}) {
        const std::vector<int> expected = table(n);
        const std::span<const Real> decade = eSeriesDecade(n);
        ASSERT_EQ(decade.size(), expected.size()) << "E" << n;
        const Real unit = n <= 24 ? 10 : 100;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(std::lround(static_cast<double>(decade[i] * unit)), expected[i]) << "E" << n << " #" << i;
            for (const Real scale : {1e-12L, 1e-6L, 1.0L, 1e3L, 1e6L}) {
                const Real v = expected[i] / unit * scale;
                EXPECT_REAL_NEAR(roundToESeries(v, n) / v, 1, 1e-15) << "E" << n << " " << double(v);
            }
        }
    }
}

// A value rounds to the neighbour nearer in ratio: either side of the
// geometric mean of two neighbours, and across a decade.
TEST(ESeries, RoundsToTheNeighbourNearerInRatio) {
    struct Case {
        int series;
        Real value, expected;
    };
    const Case cases[] = {
        {12, 4.5046e-6L, 4.7e-6L},   // nearer 4.7 than 3.9
        {24, 4.5046e-6L, 4.7e-6L},   // √(4.3·4.7) = 4.4956: just above it is nearer 4.7
        {24, 4.4900e-6L, 4.3e-6L},   // and just below it nearer 4.3
        {24, 9.5e-9L, 9.1e-9L},      // √(9.1·10) = 9.539
        {24, 9.6e-9L, 10e-9L},       // up into the next decade
        {48, 6.6527e-3L, 6.81e-3L},  // √(6.49·6.81) = 6.648
        {48, 6.6400e-3L, 6.49e-3L},
        {96, 6.6527e-3L, 6.65e-3L},
        {96, 50, 49.9L},
        {12, 0.99e-12L, 1e-12L},     // just below a decade's first value
    };
    for (const Case& c : cases) {
        EXPECT_REAL_NEAR(roundToESeries(c.value, c.series) / c.expected, 1, 1e-15)
            << "E" << c.series << " " << double(c.value);
    }
}

TEST(ESeries, RoundsTheReactancesOfANetworkAndLeavesItsTerminations) {
    LadderCircuit network;
    network.rg = 51.3L;
    network.rl = 47.9L;
    network.sections.push_back({1, SectionPosition::shuntBranch, {{PartForm::single, {{'C', 4.5046e-6L, "C1"}}}}});
    network.sections.push_back(
        {2, SectionPosition::seriesArm, {{PartForm::seriesPair, {{'L', 6.6527e-3L, "L2"}, {'C', 1.23e-9L, "C2"}}}}});
    const LadderCircuit rounded = roundedToESeries(network, 12);
    EXPECT_EQ(rounded.rg, network.rg);
    EXPECT_EQ(rounded.rl, network.rl);
    const std::vector<const CircuitElement*> e = circuitElements(rounded);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_REAL_NEAR(e[0]->value / 4.7e-6L, 1, 1e-15);
    EXPECT_REAL_NEAR(e[1]->value / 6.8e-3L, 1, 1e-15);
    EXPECT_REAL_NEAR(e[2]->value / 1.2e-9L, 1, 1e-15);
    EXPECT_EQ(e[1]->name, "L2");
}

}  // namespace
}  // namespace tabelor
