/*
 * Checks the names and values under which lattice elements reach the user, first in memory through
 * shownElements and then in a saved file. The realizations are set up by the shared table helpers,
 * with no computation of a filter.
 */
#include "tabelor/shell/lattice_listing.h"

#include "testing/run_program.h"
#include "testing/tabelor_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::ScratchDir;

TEST(LatticeArmName, FollowsTheExpansionBasis) {
    EXPECT_EQ(latticeArmName(false, LatticeBasis::impedance), "Za");
    EXPECT_EQ(latticeArmName(true, LatticeBasis::impedance), "Zb");
    EXPECT_EQ(latticeArmName(false, LatticeBasis::admittance), "Yb");
    EXPECT_EQ(latticeArmName(true, LatticeBasis::admittance), "Ya");
}

TEST(ShownElements, ConductancesAreShownAsResistancesAndReactances) {
    LatticeRealization r;
    testing::setRealization(r, {{"L1", 1}, {"R1", 1}, {"C2", 1}, {"G2", 0}, {"G3", 0.5L}});
    // setRealization fills the real parts only, so the imaginary ones are set afterwards, by
    // element number from 1.
    r.element[1].imagValue = 0.75L;  // L1 + j0.75
    r.element[2].imagValue = -2;     // R1 − j2
    r.element[5].imagValue = 0.25L;  // G3 + j0.25
    const std::vector<ShownElement> shown = shownElements(r);
    // G2 is missing because both its parts are zero. The values are exact in binary, as are the
    // inverses 1/0.5 = 2 and -1/0.25 = -4, so they can be compared without a tolerance.
    const std::vector<std::pair<std::string, Real>> expected{
        {"L1", 1}, {"L1J", 0.75L}, {"R1", 1}, {"X1", -2}, {"C2", 1}, {"R3", 2}, {"X3", -4}};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k].name, expected[k].first);
        EXPECT_EQ(shown[k].value, expected[k].second) << shown[k].name;
    }
}

TEST(RealizationFile, ButterworthArmZbHoldsThreeLines) {
    ScratchDir dir;
    writeRealizationFile(dir.file("zb.txt"), testing::butterworth3().lattice[2]);
    const std::string one = "      1.000000000000000000";
    EXPECT_EQ(readFile(dir.file("zb.txt")), "L1 " + one + "\nR1 " + one + "\nC2 " + one + "\n");
}

}  // namespace
}  // namespace tabelor
