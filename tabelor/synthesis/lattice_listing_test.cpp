/*
 * Pins the text of the lattice output, from single helpers up to whole tables. The tests of arm
 * names and tables work through the global state: they assign or load it first, and the formatting
 * calls take the basis and the choice of tables from there. Files go to a scratch directory and
 * are read back, so column widths and box-drawing characters count as part of the result.
 */
#include "tabelor/synthesis/lattice_listing.h"

#include "common/console/textfile.h"
#include "common/testing/run_program.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/table_file_frames.h"
#include "tabelor/testing/hand_built_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::ScratchDir;

TEST(ReplicateText, RepeatsAndCutsAt255Characters) {
    EXPECT_EQ(replicateText("─", 0), "");
    EXPECT_EQ(replicateText("ab", -3), "");
    EXPECT_EQ(replicateText("ab", 3), "ababab");
    // The 400 characters are cut to an odd 255, so the cut falls inside a pair: 127 whole "ab" and
    // one "a".
    EXPECT_EQ(replicateText("ab", 200).size(), 255u);
    // characters, not bytes: a box-drawing rule of 300 is cut at 255 of them
    EXPECT_EQ(characterCount(replicateText("─", 300)), 255);
}

TEST(LatticeArmName, FollowsTheExpansionBasis) {
    state = TabelorState{};
    EXPECT_EQ(latticeArmName(false), "Za");
    EXPECT_EQ(latticeArmName(true), "Zb");
    // The basis changes the order as well as the letter: the arm asked for with false goes from Za
    // to Yb, not to Ya.
    state.params.latticeByImpedance = false;
    EXPECT_EQ(latticeArmName(false), "Yb");
    EXPECT_EQ(latticeArmName(true), "Ya");
}

TEST(ShownElements, ConductancesAreShownAsResistancesAndReactances) {
    state = TabelorState{};
    LatticeRealization r;
    testing::setRealization(r, {{"L1", 1}, {"R1", 1}, {"C2", 1}, {"G2", 0}, {"G3", 0.5L}});
    r.element[1].imagValue = 0.75L;  // L1 + j0.75
    r.element[2].imagValue = -2;     // R1 − j2
    r.element[5].imagValue = 0.25L;  // G3 + j0.25
    const std::vector<ShownElement> shown = shownElements(r);
    // A conductance has its two parts inverted separately: 0.5 + j0.25 gives R3 = 1/0.5 = 2 and X3
    // = −1/0.25 = −4, which are not the parts of 1/G3. The zero G2 yields no entry at all.
    const std::vector<std::pair<std::string, Real>> expected{
        {"L1", 1}, {"L1J", 0.75L}, {"R1", 1}, {"X1", -2}, {"C2", 1}, {"R3", 2}, {"X3", -4}};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k].name, expected[k].first);
        EXPECT_EQ(shown[k].value, expected[k].second) << shown[k].name;
    }
}

TEST(RealizationFile, ButterworthArmZbHoldsThreeLines) {
    state = TabelorState{};
    ScratchDir dir;
    writeRealizationFile(dir.file("zb.txt"), testing::butterworth3().lattice[2]);
    const std::string one = "      1.000000000000000000";
    EXPECT_EQ(readFile(dir.file("zb.txt")), "L1 " + one + "\nR1 " + one + "\nC2 " + one + "\n");
}

std::string latticeTables() {
    ScratchDir dir;
    {
        // The writer is closed and gone before the file is read, and the text is read before dir
        // goes out of scope.
        TextFileWriter file(dir.file("lattice.txt"));
        writeLatticeTables(file);
        file.close();
    }
    return readFile(dir.file("lattice.txt"));
}

TEST(LatticeTables, ThreeTablesMatchTheGoldenLayout) {
    testing::loadTwoFilterTable();
    state.params.realizeLattice = state.params.realizeCoupledLattice = state.params.realizeUncoupledLattice = true;
    EXPECT_EQ(latticeTables(),
              readFile(std::string(FILTER_SOURCE_DIR) + "/tabelor/shell/testdata/lattice_tables.txt"));
}

TEST(LatticeTables, AdmittanceBasisRenamesArmsAndHeadings) {
    testing::loadTwoFilterTable();
    state.params.realizeLattice = true;
    state.params.realizeUncoupledLattice = false;
    state.params.latticeByImpedance = false;
    const std::string tables = latticeTables();
    EXPECT_NE(tables.find("│ n│a/b│   C/X 1│   L/X 2│   C/X 3│"), std::string::npos) << tables;
    // The order stands only in the first row of an item, so the second arm is searched for behind
    // a blank order cell.
    EXPECT_NE(tables.find("│ 3│ Yb│"), std::string::npos);
    EXPECT_NE(tables.find("│  │ Ya│"), std::string::npos);
}

TEST(LatticeTables, AFailedLatticeGivesBlankCells) {
    testing::loadTwoFilterTable();
    // An item whose lists are empty still takes two rows, the first with its order.
    for (LatticeRealization& r : state.table.item(2).lattice) r.count = 0;
    const std::string tables = latticeTables();  // only the table without couplings by default
    EXPECT_NE(tables.find("│ 5│        │        │        │\n│  │        │        │        │\n"), std::string::npos)
        << tables;
}

}  // namespace
}  // namespace tabelor
