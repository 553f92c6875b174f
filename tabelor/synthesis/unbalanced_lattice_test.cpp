/*
 * Checks the merging of two lattice arms into one unbalanced list on small hand-computed cases.
 * The arms are built through appendElement, merged in either kind and basis, and the result is
 * compared by name, value and order. The cases cover a tail without partners, the sign of the
 * mutual elements, the arm whose value is kept and the refusal of unlike elements.
 */
#include "tabelor/synthesis/unbalanced_lattice.h"

#include "common/poly/toolbox.h"
#include "tabelor/synthesis/lattice_element.h"

#include "common/console/scripted_console.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

namespace tabelor {
namespace {

LatticeRealization arm(std::initializer_list<LatticeElement> elements) {
    LatticeRealization r;
    for (const LatticeElement& e : elements) appendElement(r, e.name, Complex(e.value, e.imagValue));
    return r;
}

// The fatal count check leaves this helper before any element is read, but the calling test
// carries on after it.
void expectElements(const LatticeRealization& r, std::initializer_list<LatticeElement> expected) {
    ASSERT_EQ(r.count, static_cast<int>(expected.size()));
    int k = 1;
    for (const LatticeElement& e : expected) {
        EXPECT_EQ(r.element[k].name, e.name) << k;
        EXPECT_REAL_NEAR(r.element[k].value, e.value, 1e-18) << e.name;
        EXPECT_REAL_NEAR(r.element[k].imagValue, e.imagValue, 1e-18) << e.name;
        ++k;
    }
}

// The fixture's arms differ in length, so merging them exercises both the paired elements and the
// tail.
class UnbalancedLattice : public ::testing::Test {
protected:
    // Quiet output, and an unexpected question ends the test instead of the process.
    ScriptedConsole console{""};
    // abortFlag outlives a single test and the merge never clears it, so a failure provoked in one
    // test would show up in the next.
    void SetUp() override { abortFlag = false; }
    // Third-order Butterworth arms.
    LatticeRealization a3 = arm({{"L1", 1, 0}, {"R1", 1, 0}});
    LatticeRealization b3 = arm({{"L1", 1, 0}, {"R1", 1, 0}, {"C2", 1, 0}, {"G2", 0, 0}});
};

TEST_F(UnbalancedLattice, ThirdOrderExamples) {
    LatticeRealization dest;
    buildUnbalancedLattice(UnbalancedKind::withCouplings, a3, b3, dest, LatticeBasis::impedance);
    // C2 = 1 has no partner in the shorter arm and comes out doubled as 2; the equal pairs L1 and
    // R1 give zero mutual elements.
    expectElements(dest, {{"L1", 1, 0}, {"ML1", 0, 0}, {"R1", 1, 0}, {"MR1", 0, 0}, {"C2", 2, 0}, {"G2", 0, 0}});
    // The same dest is reused on purpose of the count reset: without it the list would hold 12
    // elements instead of 6.
    buildUnbalancedLattice(UnbalancedKind::withoutCouplings, a3, b3, dest, LatticeBasis::impedance);
    expectElements(dest, {{"L1", 1, 0}, {"LM1", 0, 0}, {"R1", 1, 0}, {"RM1", 0, 0}, {"C2", 2, 0}, {"G2", 0, 0}});
    EXPECT_FALSE(abortFlag);
}

// Second-order arms L1 = √2, R1 = 1 ± j: the mutual resistance is −j, or +j with the admittance basis.
TEST_F(UnbalancedLattice, SecondOrderMutualSignFollowsTheBasis) {
    const Real r2 = std::sqrt(2.0L);
    const LatticeRealization a = arm({{"L1", r2, 0}, {"R1", 1, 1}});
    const LatticeRealization b = arm({{"L1", r2, 0}, {"R1", 1, -1}});
    LatticeRealization dest;
    buildUnbalancedLattice(UnbalancedKind::withCouplings, a, b, dest, LatticeBasis::impedance);
    expectElements(dest, {{"L1", r2, 0}, {"ML1", 0, 0}, {"R1", 1, 0}, {"MR1", 0, -1}});
    // The half sum does not depend on the basis, so R1 stays 1 and the mutual element alone
    // changes sign.
    buildUnbalancedLattice(UnbalancedKind::withCouplings, a, b, dest, LatticeBasis::admittance);
    expectElements(dest, {{"L1", r2, 0}, {"ML1", 0, 0}, {"R1", 1, 0}, {"MR1", 0, 1}});
}

// Without couplings L/R keep arm A's value and C/G arm B's; the admittance basis exchanges them.
TEST_F(UnbalancedLattice, UncoupledRolesOfTheArms) {
    const LatticeRealization a = arm({{"L1", 1, 0}, {"R1", 1, 0}, {"C2", 3, 0}, {"G2", 0, 0}});
    const LatticeRealization b = arm({{"L1", 2, 0}, {"R1", 1, 0}, {"C2", 5, 0}, {"G2", 0, 0}});
    LatticeRealization dest;
    buildUnbalancedLattice(UnbalancedKind::withoutCouplings, a, b, dest, LatticeBasis::impedance);
    // L1 keeps 1 with (2 − 1)/2 = 0.5 beside it, while C2 keeps 5 with (3 − 5)/2 = −1.
    expectElements(dest, {{"L1", 1, 0}, {"LM1", 0.5L, 0}, {"R1", 1, 0}, {"RM1", 0, 0},
                          {"C2", 5, 0}, {"CM2", -1, 0}, {"G2", 0, 0}, {"GM2", 0, 0}});
    buildUnbalancedLattice(UnbalancedKind::withoutCouplings, a, b, dest, LatticeBasis::admittance);
    // The kept values are now 2 and 3, and both half differences change sign with the exchange.
    expectElements(dest, {{"L1", 2, 0}, {"LM1", -0.5L, 0}, {"R1", 1, 0}, {"RM1", 0, 0},
                          {"C2", 3, 0}, {"CM2", 1, 0}, {"G2", 0, 0}, {"GM2", 0, 0}});
}

// L1 meets C1 at the first position, so the merge stops before anything is appended and dest stays
// empty.
TEST_F(UnbalancedLattice, DifferentKindsAtOnePositionFail) {
    const LatticeRealization b = arm({{"C1", 1, 0}, {"G1", 1, 0}});
    LatticeRealization dest;
    console.clearOutput();
    buildUnbalancedLattice(UnbalancedKind::withCouplings, a3, b, dest, LatticeBasis::impedance);
    const std::string output = console.output();
    EXPECT_TRUE(abortFlag);
    EXPECT_EQ(dest.count, 0);
    EXPECT_NE(output.find("As duas imitâncias näo säo da mesma forma (?!)"), std::string::npos) << output;
}

}  // namespace
}  // namespace tabelor
