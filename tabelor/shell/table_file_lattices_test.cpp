// The lattice tables of the table file.

#include "tabelor/shell/table_file.h"

#include "common/console/textfile.h"
#include "tabelor/model/state.h"
#include "testing/run_program.h"
#include "testing/tabelor_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::ScratchDir;

/// The lattice tables of the state's table.
std::string latticeTables(const TabelorState& state) {
    ScratchDir dir;
    {
        // The inner block closes and destroys the writer before readFile opens the same file, so
        // the text read is complete.
        TextFileWriter file(dir.file("lattice.txt"));
        writeLatticeTables(file, state.table, state.params);
        file.close();
    }
    return readFile(dir.file("lattice.txt"));
}

// All three forms are switched on and the whole output is compared with the stored file, so any
// change of spacing, rule or table order shows here.
TEST(LatticeTables, ThreeTablesMatchTheGoldenLayout) {
    TabelorState state = testing::twoFilterState();
    state.params.realizeLattice = state.params.realizeCoupledLattice = state.params.realizeUncoupledLattice = true;
    EXPECT_EQ(latticeTables(state),
              readFile(std::string(FILTER_SOURCE_DIR) + "/tabelor/shell/testdata/lattice_tables.txt"));
}

// In the admittance basis the odd columns carry the C heading. Three headings appear because the
// largest order is 5 and (5 + 1) / 2 = 3. The order stands only in the row of the first arm, here
// Yb, and the row of Ya leaves it blank.
TEST(LatticeTables, AdmittanceBasisRenamesArmsAndHeadings) {
    TabelorState state = testing::twoFilterState();
    state.params.realizeLattice = true;
    state.params.realizeUncoupledLattice = false;
    state.params.latticeByImpedance = false;
    const std::string tables = latticeTables(state);
    EXPECT_NE(tables.find("│ n│a/b│   C/X 1│   L/X 2│   C/X 3│"), std::string::npos) << tables;
    EXPECT_NE(tables.find("│ 3│ Yb│"), std::string::npos);
    EXPECT_NE(tables.find("│  │ Ya│"), std::string::npos);
}

TEST(LatticeTables, AFailedLatticeGivesBlankCells) {
    TabelorState state = testing::twoFilterState();
    // A count of 0 makes elementAt return null for each index, so both rows of the item get blank
    // cells. The order and the three columns remain, since they come from the item's order and not
    // from its lattices.
    for (LatticeRealization& r : state.table.item(2).lattice) r.count = 0;
    const std::string tables = latticeTables(state);  // only the table without couplings by default
    EXPECT_NE(tables.find("│ 5│        │        │        │\n│  │        │        │        │\n"), std::string::npos)
        << tables;
}

}  // namespace
}  // namespace tabelor
