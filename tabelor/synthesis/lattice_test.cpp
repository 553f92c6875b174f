#include "tabelor/synthesis/lattice.h"

#include "common/poly/toolbox.h"
#include "testing/tabelor_computation.h"
#include "testing/tabelor_items.h"

#include "common/console/scripted_console.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <boost/math/constants/constants.hpp>

#include <array>
#include <cmath>
#include <string>

namespace tabelor {
namespace {

using testing::C;

// A Butterworth item with ε = 1 as the driver leaves it: P = 1, E from the
// closed-form poles, poles in descending imaginary part.
TableItem butterworthItem(int n) {
    TableItem item;
    item.order = static_cast<std::int16_t>(n);
    const std::vector<C> poles = testing::butterworthPoles(n);
    for (int k = 1; k <= n; ++k) {
        item.poleRe[k] = poles[k - 1].real();
        item.poleIm[k] = poles[k - 1].imag();
    }
    item.polyE = testing::polynomialFromPoles(poles);
    item.polyP.degree = 0;
    item.polyP.cte = 1;
    item.polyP.a[0] = 1;
    return item;
}

struct Expected { std::string name; long double re, im; };

void expectArm(const LatticeRealization& arm, const std::vector<Expected>& expected, const std::string& what) {
    ASSERT_EQ(arm.count, static_cast<int>(expected.size())) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const LatticeElement& e = arm.element[k + 1];
        EXPECT_EQ(e.name, expected[k].name) << what << " element " << k + 1;
        EXPECT_REAL_NEAR(e.value, expected[k].re, 1e-15) << what << " " << e.name;
        EXPECT_REAL_NEAR(e.imagValue, expected[k].im, 1e-15) << what << " " << e.name;
    }
}

class Lattice : public testing::QuietComputation {};

// The worked examples of second- to fifth-order Butterworth lattices.
TEST_F(Lattice, ButterworthExamples) {
    const long double r2 = std::sqrt(2.0L);
    const long double s8 = 2 * std::sin(testing::pi / 8), s38 = 2 * std::sin(3 * testing::pi / 8);
    const long double s10 = 2 * std::sin(testing::pi / 10), s310 = 2 * std::sin(3 * testing::pi / 10);
    struct Case { int n; std::vector<Expected> arm1, arm2; };
    const Case cases[] = {
        {2, {{"L1", r2, 0}, {"R1", 1, 1}}, {{"L1", r2, 0}, {"R1", 1, -1}}},
        {3, {{"L1", 1, 0}, {"R1", 1, 0}}, {{"L1", 1, 0}, {"R1", 1, 0}, {"C2", 1, 0}, {"G2", 0, 0}}},
        {4, {{"L1", s8, 0}, {"R1", 1, 0}, {"C2", s38, 0}, {"G2", 0, -1}},
            {{"L1", s8, 0}, {"R1", 1, 0}, {"C2", s38, 0}, {"G2", 0, 1}}},
        {5, {{"L1", s10, 0}, {"R1", 1, 0}, {"C2", s310, 0}, {"G2", 0, 0}, {"L3", 1, 0}, {"R3", 0, 0}},
            {{"L1", s10, 0}, {"R1", 1, 0}, {"C2", s310, 0}, {"G2", 0, 0}}},
    };
    for (const Case& c : cases) {
        TableItem item = butterworthItem(c.n);
        synthesizeLattice(item, LatticeBasis::impedance);
        EXPECT_FALSE(abortFlag);
        expectArm(item.lattice[1], c.arm1, "n " + std::to_string(c.n) + " arm 1");
        expectArm(item.lattice[2], c.arm2, "n " + std::to_string(c.n) + " arm 2");
        EXPECT_EQ(item.lattice[3].count, item.lattice[1].count + item.lattice[2].count);
    }
}

// On the 100-digit real the odd Butterworth lattices' zero parts (every
// imaginary part, G2 and R3) come out of the expansion as residues near 1E-100;
// they are stored as exact zeros, in the arms and the unbalanced forms.
TEST_F(Lattice, WideRealResiduesAreExactZeros) {
    using P = numeric::PreciseReal;
    for (const int n : {3, 5}) {
        LatticeInput<P> input;
        input.order = n;
        input.eDegree = n;
        input.p.degree = 0;
        input.p.cte = 1;
        input.p.a[0] = 1;
        const P pi = boost::math::constants::pi<P>();
        for (int k = 1; k <= n; ++k) {
            const P angle = pi * (2 * k - 1) / (2 * n);
            input.poleRe[k] = -boost::multiprecision::sin(angle);
            input.poleIm[k] = boost::multiprecision::cos(angle);
        }
        std::array<LatticeRealization, 5> lattice;
        synthesizeLattice(input, lattice, LatticeBasis::impedance);
        ASSERT_FALSE(abortFlag) << n;
        for (int r = 1; r <= 4; ++r) {
            for (int k = 1; k <= lattice[r].count; ++k) {
                const LatticeElement& e = lattice[r].element[k];
                EXPECT_EQ(e.imagValue, 0) << "n " << n << " realization " << r << " " << e.name;
                EXPECT_FALSE(std::signbit(e.imagValue)) << "n " << n << " realization " << r << " " << e.name;
                if (e.name[0] == 'G' || (e.name[0] == 'R' && e.name != "R1")) {
                    EXPECT_EQ(e.value, 0) << "n " << n << " realization " << r << " " << e.name;
                }
            }
        }
    }
}

// With the admittance basis the same values appear under C, G, L, R.
TEST_F(Lattice, AdmittanceBasisRenamesTheElements) {
    TableItem item = butterworthItem(3);
    synthesizeLattice(item, LatticeBasis::admittance);
    expectArm(item.lattice[2], {{"C1", 1, 0}, {"G1", 1, 0}, {"L2", 1, 0}, {"R2", 0, 0}}, "arm 2");
}

// Order 1: arm 2 has no pole and stays an empty list; arm 1 is L1 = 1, R1 = 1.
TEST_F(Lattice, FirstOrderLeavesArmTwoEmpty) {
    TableItem item = butterworthItem(1);
    synthesizeLattice(item, LatticeBasis::impedance);
    EXPECT_FALSE(abortFlag);
    expectArm(item.lattice[1], {{"L1", 1, 0}, {"R1", 1, 0}}, "arm 1");
    EXPECT_EQ(item.lattice[2].count, 0);
    EXPECT_EQ(item.lattice[3].count, 2);
}

TEST_F(Lattice, RefusedOrders) {
    TableItem equalDegrees = butterworthItem(3);
    equalDegrees.polyP.degree = 3;
    console.clearOutput();
    synthesizeLattice(equalDegrees, LatticeBasis::impedance);
    std::string output = console.output();
    EXPECT_TRUE(abortFlag);
    EXPECT_NE(output.find("Realizaçäo duplamente terminada impossível: Näo há zero no infinito"), std::string::npos);

    // 2n elements of the unbalanced forms do not fit in 61 above order 30.
    abortFlag = false;
    TableItem high = butterworthItem(31);
    console.clearOutput();
    synthesizeLattice(high, LatticeBasis::impedance);
    output = console.output();
    EXPECT_TRUE(abortFlag);
    EXPECT_NE(output.find("* Realizaçäo em lattice impossível: Ordem acima de 30"), std::string::npos) << output;

    abortFlag = false;
    TableItem highest = butterworthItem(30);
    synthesizeLattice(highest, LatticeBasis::impedance);
    EXPECT_FALSE(abortFlag);
    EXPECT_EQ(highest.lattice[3].count, 60);
}

// Coinciding poles (a multiple root taken by the pole finder) have no partial
// fractions: the lattice is refused instead of dividing by zero.
TEST_F(Lattice, CoincidingPolesAreRefused) {
    TableItem item = butterworthItem(3);
    item.poleRe[3] = item.poleRe[1];
    item.poleIm[3] = item.poleIm[1];
    abortFlag = false;
    console.clearOutput();
    synthesizeLattice(item, LatticeBasis::impedance);
    EXPECT_TRUE(abortFlag);
    EXPECT_NE(console.output().find("* Realizaçäo em lattice impossível: Pólos múltiplos"), std::string::npos)
        << console.output();
    abortFlag = false;
}

// A pass that extracts nothing (degree difference 2) ends the expansion.
TEST_F(Lattice, ExpansionEndsWhenAPassExtractsNothing) {
    ComplexPolynomial a, b;
    a.degree = 2;
    a.c[0] = 1;
    a.c[2] = 1;
    b.degree = 0;
    b.c[0] = 1;
    LatticeRealization dest;
    dest.count = 3;
    console.clearOutput();
    expandImmittance(a, b, dest, LatticeBasis::impedance);
    const std::string output = console.output();
    EXPECT_EQ(dest.count, 0);
    EXPECT_NE(output.find("Nada a extrair"), std::string::npos);
}

}  // namespace
}  // namespace tabelor
