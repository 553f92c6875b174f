#include "tabelor/synthesis/ladder.h"

#include "common/console/number_text.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/compute_table.h"
#include "testing/tabelor_computation.h"
#include "testing/tabelor_items.h"

#include "common/console/scripted_console.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tabelor {
namespace {

using testing::C;

// F = s^n, P = 1, E the Butterworth polynomial (ε = 1), built from the closed-form poles.
TableItem butterworthItem(int n) {
    TableItem item;
    item.order = static_cast<std::int16_t>(n);
    item.polyE = testing::polynomialFromPoles(testing::butterworthPoles(n));
    item.polyF.degree = static_cast<std::int16_t>(n);
    item.polyF.cte = 1;
    item.polyF.a[n] = 1;
    item.polyP.degree = 0;
    item.polyP.cte = 1;
    item.polyP.a[0] = 1;
    return item;
}

class Ladder : public testing::QuietComputation {};

// Shunt C, series L, … from the generator, with the closed-form values 2·sin((2k − 1)π/2n).
// The expansion at infinity loses about a digit per order: 2E-15 up to order 8, 1E-12 for 9 and 10.
TEST_F(Ladder, ButterworthValues) {
    for (int n = 1; n <= 10; ++n) {
        const double tolerance = n <= 8 ? 2e-15 : 1e-12;
        TableItem item = butterworthItem(n);
        synthesizeLadder(item, LadderOptions{});
        ASSERT_FALSE(abortFlag) << n;
        EXPECT_REAL_NEAR(item.rg, 1, 1e-18);
        EXPECT_REAL_NEAR(item.rl, 1, 1e-18);
        for (int k = 1; k <= n; ++k) {
            const long double g = 2 * std::sin((2 * k - 1) * testing::pi / (2 * n));
            const Real value = k % 2 != 0 ? item.ladderC[k] : item.ladderL[k];
            const Real other = k % 2 != 0 ? item.ladderL[k] : item.ladderC[k];
            EXPECT_REAL_NEAR(value, g, tolerance) << "n " << n << " section " << k;
            EXPECT_EQ(other, 0);
        }
    }
}

TEST_F(Ladder, DetailsListZ22AndEachSection) {
    TableItem item = butterworthItem(3);
    console.clearOutput();
    console.addKeys("\r\r");  // no saving of the two listed polynomials
    synthesizeLadder(item, LadderOptions{.listDetails = true});
    const std::string output = console.output();
    std::size_t at = 0;
    for (const char* text : {"rg= ", "rl= ", "Numerador da impedância Z22 (Ee+Fe):", "Cte:", "Salvar? (Cr ou nome) ",
                             "Denominador da impedância Z22 (Eo+Fo):", "Seçäo no. 3: Tanque série em //:",
                             "C=", "Seçäo no. 2: Tanque // em série:", "L=", "Seçäo no. 1: ", "C=", "- Rede ladder LC d. t. calculada"}) {
        const auto found = output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << text << "\n" << output;
        at = found + std::string(text).size();
    }
}

// In 80 bits the expansion of a Butterworth ladder of order 20 runs into a
// negative element: no LC ladder, and said so, not listed as computed.
TEST_F(Ladder, ANegativeElementMakesTheLadderImpossible) {
    TableItem item = butterworthItem(20);
    console.clearOutput();
    synthesizeLadder(item, LadderOptions{});
    const std::string output = console.output();
    EXPECT_TRUE(abortFlag);
    EXPECT_NE(output.find("* Realizaçäo duplamente terminada impossível: Elemento näo positivo"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("Rede ladder LC d. t. calculada"), std::string::npos) << output;
}

// rg0 = (E0 + F0)/(E0 − F0) infinite or not positive: no terminations exist.
TEST_F(Ladder, TerminationsThatDoNotExistAbort) {
    for (const Real f0 : {1.0L, 2.0L}) {
        abortFlag = false;
        TableItem item = butterworthItem(3);
        item.polyF.a[0] = f0;  // E0 = 1
        console.clearOutput();
        synthesizeLadder(item, LadderOptions{});
        const std::string output = console.output();
        EXPECT_TRUE(abortFlag);
        EXPECT_EQ(item.rg, 0);
        EXPECT_NE(output.find("* Realizaçäo duplamente terminada impossível: Resistência terminal näo positiva"),
                  std::string::npos)
            << output;
    }
}

// With five zero pairs the working order is z1, z3, z5, z4, z2 (the highest first,
// the lowest in the middle); the U dialog lists it, and taking every default (0 for
// the last pole at infinity) gives the automatic ladder.
TEST_F(Ladder, ChosenOrderListsTheWorkingZerosAndMatchesTheAutomaticOne) {
    TableItem item = testing::specifiedItem(11, 1, 1, 0.5L, 100);
    computeItem(item, 1, Parameters{});
    ASSERT_FALSE(abortFlag);
    ASSERT_EQ(item.polyP.degree, 10);
    TableItem automatic = item;
    synthesizeLadder(automatic, LadderOptions{});

    console.clearOutput();
    console.addKeys("\r\r\r\r\r0\r");
    synthesizeLadder(item, LadderOptions{.zeroOrder = ZeroOrder::asked});
    const std::string output = console.output();
    EXPECT_FALSE(abortFlag);
    EXPECT_EQ(console.keysLeft(), 0u);
    std::size_t at = output.find("Zeros de transmissäo:");
    for (int j : {1, 3, 5, 4, 2}) {
        const std::string zero = formatFixed(item.zeroIm[j], toolboxSettings.realWidth, toolboxSettings.realDecimals);
        at = output.find(zero + "j", at);
        ASSERT_NE(at, std::string::npos) << "zero " << j << " out of order\n" << output;
    }
    for (int s = 1; s <= 11; ++s) {
        EXPECT_EQ(item.ladderC[s], automatic.ladderC[s]) << s;
        EXPECT_EQ(item.ladderL[s], automatic.ladderL[s]) << s;
    }
}

}  // namespace
}  // namespace tabelor
