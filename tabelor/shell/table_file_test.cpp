/*
 * The tests render a small two-filter state as a table file and check the text: whole against a
 * golden file, by the geometry of its frames, and cell by cell in single frames. Tests of the
 * layout start from a fresh twoFilterState, change parameters or items directly, write it with
 * savedTable and often cut out one frame with framedTable. Rows are then addressed by index: 0 is
 * the top rule, 1 the title, 3 the headings and 5 the first filter. One test reads the file back
 * as a specification, and the last one runs the whole program with scripted keys.
 */
#include "tabelor/shell/table_file.h"

#include "tabelor/model/state.h"
#include "tabelor/shell/specfile.h"
#include "tabelor/shell/table_file_frames.h"
#include "testing/run_program.h"
#include "testing/tabelor_tables.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::ScratchDir;

// A final newline gives no extra empty line, so the last entry is the last written line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

/// The table file of the state.
std::string savedTable(const TabelorState& state) {
    ScratchDir dir;
    writeTableFile(dir.file("table.tab"), state.table, state.params, state.tableComputed);
    return readFile(dir.file("table.tab"));
}

/// The lines of the framed table whose title row starts with "│" + title.
std::vector<std::string> framedTable(const std::string& file, const std::string& title) {
    std::vector<std::string> all = lines(file), table;
    // Starts at 1 because a frame begins one line above its title, at i - 1.
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string head = "│" + title;
        if (all[i].rfind(head, 0) != 0) continue;
        const std::string rest = all[i].substr(head.size());
        // After the title only blanks and the closing border may follow, so the first non-blank
        // must be that border's first byte, three bytes before the end in UTF-8. "Zeros" thus does
        // not match the row of "Zeros de transmissäo", where a "d" comes much earlier.
        if (rest.find_first_not_of(' ') != rest.size() - std::string("│").size()) continue;  // another title
        for (std::size_t k = i - 1; k < all.size(); ++k) {
            table.push_back(all[k]);
            // The first frame with this title is returned, bottom border included.
            if (all[k].rfind("└", 0) == 0) return table;
        }
    }
    // Empty when no title matches, which is how the tests check that a table was not written.
    return table;
}

TEST(TableFile, TwoFilterTableMatchesTheGoldenLayout) {
    TabelorState state = testing::twoFilterState();
    // The comparison is byte for byte, so a change of spacing, line ends or encoding in the output
    // needs a new golden file.
    const std::string expected = readFile(std::string(FILTER_SOURCE_DIR) + "/tabelor/shell/testdata/two_filters.tab");
    EXPECT_EQ(savedTable(state), expected);
}

TEST(TableFile, EveryFrameLineHasTheWidthOfItsTopRule) {
    TabelorState state = testing::twoFilterState();
    // Switches on columns and tables that are off by default, so that their frames are measured
    // too.
    state.params.saveF = state.params.saveCte = true;
    state.params.realizeLattice = state.params.realizeCoupledLattice = true;
    int width = 0;
    for (const std::string& line : lines(savedTable(state))) {
        // A width of 0 means outside a frame. The top rule sets it and the bottom rule clears it,
        // after being measured itself, so each frame is held to its own width.
        if (line.rfind("┌", 0) == 0) width = characterCount(line);
        if (width == 0) continue;  // the filters' specification part
        EXPECT_EQ(characterCount(line), width) << line;
        if (line.rfind("└", 0) == 0) width = 0;
    }
}

TEST(TableFile, ATableOfOrderThreeHasFourColumnsOfEPolynomial) {
    TabelorState state = testing::twoFilterState();
    // Keeps only the third-order filter, since the number of columns follows the largest order in
    // the table.
    state.table.count = 1;
    std::vector<std::string> table = framedTable(savedTable(state), "Polinômios E(s)");
    ASSERT_FALSE(table.empty());
    // The rule has 38 characters between its corners: 2 for the order column and 4 × (1 + 8) for
    // the coefficient cells with their joints.
    EXPECT_EQ(table[0], "┌" + std::string() + [] {
        std::string rule;
        for (int i = 0; i < 38; ++i) rule += "─";
        return rule;
    }() + "┐");
    EXPECT_EQ(table[3], "│ n│      a0│      a1│      a2│      a3│");
    // The coefficients 1, 2, 2, 1 are those of the third-order Butterworth polynomial.
    EXPECT_EQ(table[5], "│ 3│ 1.00000│ 2.00000│ 2.00000│ 1.00000│");
}

TEST(TableFile, AnUncomputedTableIsItsSpecificationAndOneLine) {
    TabelorState state = testing::twoFilterState();
    state.tableComputed = false;
    // The number of extremum values in fx/y follows from order and px/y: order 5 with 1 gives (5 −
    // 1)/2 = 2 values on each line, while order 3 with 3 gives none, so its lines end after px/y.
    EXPECT_EQ(savedTable(state),
              "2 filtros\n"
              " n        Amax/min px/y fx/y\n"
              " 3    3.0103000000    3\n"
              "     20.0000000000    3\n"
              " 5    0.5000000000    1  1 -1\n"
              "     50.0000000000    1  1 -7.5E-1\n"
              "Tabela näo calculada\n");
}

// One parameter change and the frames it must bring or remove. The name becomes part of the test's
// name, so it may hold only letters and digits.
struct ParameterEffect {
    const char* name;
    std::function<void(Parameters&)> set;
    std::vector<std::string> present;  ///< title rows that must be in the file
    std::vector<std::string> absent;
};

class TableFileParameters : public ::testing::TestWithParam<ParameterEffect> {};

TEST_P(TableFileParameters, ChangeWhatIsWritten) {
    TabelorState state = testing::twoFilterState();
    // Each case changes a fresh state, so effects do not add up from one case to the next.
    GetParam().set(state.params);
    const std::string file = savedTable(state);
    for (const std::string& title : GetParam().present) EXPECT_FALSE(framedTable(file, title).empty()) << title;
    for (const std::string& title : GetParam().absent) EXPECT_TRUE(framedTable(file, title).empty()) << title;
}

// The first case pins the default parameters. The "wholeZeros" case depends on framedTable
// matching whole titles, since it wants "Zeros" absent while "Zeros de transmissäo" is present.
INSTANTIATE_TEST_SUITE_P(
    Effects, TableFileParameters,
    ::testing::Values(
        ParameterEffect{"defaults", [](Parameters&) {},
                        {"Polinômios E(s)", "Pólos", "Polinômios P(s)", "Zeros", "Ladder LC d. t.",
                         "Lattice d. t. desb. s/acopl."},
                        {"Polinômios F(s)", "Zeros de transmissäo", "Lattice d. t.", "Lattice d. t. desb. c/acopl."}},
        ParameterEffect{"saveF", [](Parameters& p) { p.saveF = true; }, {"Polinômios F(s)"}, {}},
        ParameterEffect{"wholeZeros", [](Parameters& p) { p.saveZeroImagOnly = false; }, {"Zeros de transmissäo"},
                        {"Zeros"}},
        ParameterEffect{"noLadder", [](Parameters& p) { p.realizeLadder = false; }, {}, {"Ladder LC d. t."}},
        ParameterEffect{"allLattices",
                        [](Parameters& p) { p.realizeLattice = p.realizeCoupledLattice = true; },
                        {"Lattice d. t.", "Lattice d. t. desb. c/acopl.", "Lattice d. t. desb. s/acopl."}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableFile, SaveCteAddsTheConstantColumnToEAndF) {
    TabelorState state = testing::twoFilterState();
    state.params.saveF = true;
    for (bool withCte : {false, true}) {
        state.params.saveCte = withCte;
        const std::string file = savedTable(state);
        for (const char* title : {"Polinômios F(s)", "Polinômios E(s)"}) {
            std::vector<std::string> table = framedTable(file, title);
            ASSERT_GE(table.size(), 7u) << title;
            // The check works both ways: the constant column must be there with saveCte and must
            // be missing without it.
            EXPECT_EQ(table[3].rfind("│ n│     cte│      a0│", 0) == 0, withCte) << title << ": " << table[3];
            if (withCte && std::string(title) == "Polinômios E(s)") {
                EXPECT_EQ(table[6].rfind("│ 5│ 1.50000│ 0.13000│", 0), 0u) << table[6];
            }
        }
        // P(s) always carries its constant
        EXPECT_EQ(framedTable(file, "Polinômios P(s)")[3].rfind("│ n│     cte│      a0│", 0), 0u);
    }
}

TEST(TableFile, RootsShowFrequencyAndQualityAndInfOnTheAxis) {
    TabelorState state = testing::twoFilterState();
    state.params.saveZeroImagOnly = false;
    const std::vector<std::string> zeros = framedTable(savedTable(state), "Zeros de transmissäo");
    // Five lines of frame and headings, two rows for each of the two filters and the bottom border
    // make 10; no rule separates the filters here.
    ASSERT_EQ(zeros.size(), 10u);
    EXPECT_EQ(zeros[3], "│ n│ re/im 1│   w/Q 1│ re/im 2│   w/Q 2│");
    // the third-order filter has no finite zero: two blank rows
    EXPECT_EQ(zeros[5], "│ 3│        │        │        │        │");
    // The first row of a filter holds the real part and w, the second the imaginary part and Q.
    // These zeros lie on the imaginary axis, so the real part is blank, w equals the imaginary
    // part (2.3 and 1.5) and Q is infinite.
    EXPECT_EQ(zeros[7], "│ 5│        │ 2.30000│        │ 1.50000│");
    EXPECT_EQ(zeros[8], "│  │ 2.30000│     inf│ 1.50000│     inf│");
}

TEST(TableFile, AllZerosAtInfinityGiveNoZerosTable) {
    TabelorState state = testing::twoFilterState();
    // The third-order filter that remains has no finite zero, so the zeros table is dropped as a
    // whole, while P(s) is still written.
    state.table.count = 1;
    const std::string file = savedTable(state);
    EXPECT_TRUE(framedTable(file, "Zeros").empty());
    EXPECT_FALSE(framedTable(file, "Polinômios P(s)").empty());
}

TEST(TableFile, ARealWiderThanItsCellWidensTheCell) {
    TabelorState state = testing::twoFilterState();
    // With five decimals this becomes "123456.50000", 12 characters for a cell of 8. It must push
    // the row wider and not lose digits.
    state.table.item(1).rg = 123456.5L;
    const std::vector<std::string> ladder = framedTable(savedTable(state), "Ladder LC d. t.");
    ASSERT_GT(ladder.size(), 5u);
    EXPECT_EQ(ladder[5].rfind("│ 3│123456.50000│ ", 0), 0u) << ladder[5];
}

TEST(TableFile, ReadsBackAsTheSameSpecifications) {
    TabelorState state = testing::twoFilterState();
    // The copy keeps the original values, because the file is read back into state itself.
    const TabelorState written = state;
    ScratchDir dir;
    writeTableFile(dir.file("table.tab"), state.table, state.params, state.tableComputed);
    // Emptied first, so that the two filters found afterwards can only come from the file.
    state.table.count = 0;
    ASSERT_EQ(readSpecificationFile(dir.file("table.tab"), state.table, state.tableComputed), SpecReadResult::ok);
    ASSERT_EQ(state.table.count, 2);
    // Reading brings back specifications only, so a table that was computed when written counts as
    // uncomputed again.
    EXPECT_FALSE(state.tableComputed);
    for (int i = 1; i <= 2; ++i) {
        const TableItem& a = written.table.item(i);
        const TableItem& b = state.table.item(i);
        EXPECT_EQ(b.order, a.order);
        EXPECT_EQ(b.originZeros, a.originZeros);
        EXPECT_EQ(b.infinityZeros, a.infinityZeros);
        // The limits are written with ten decimals, hence the tolerance; the extremum values below
        // are compared exactly.
        EXPECT_REAL_NEAR(b.amax, a.amax, 1e-10L);
        EXPECT_REAL_NEAR(b.amin, a.amin, 1e-10L);
        for (int k = 1; k <= (a.order - a.originZeros) / 2; ++k) EXPECT_EQ(b.xExtremumValue[k], a.xExtremumValue[k]);
        for (int k = 1; k <= (a.order - a.infinityZeros) / 2; ++k) EXPECT_EQ(b.yExtremumValue[k], a.yExtremumValue[k]);
    }
}

// In the key script the hex escape ends before "S", which is not a hex digit, so the program
// receives Escape and then S.
TEST(TableListing, AnUncomputedTableListsOnlyItsSpecifications) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("spec.txt"),
                               "2 filtros\n n        Amax/min px/y fx/y\n 3    0.5000000000    1 -1\n     30.0000000000    3\n"
                               " 5    1.0000000000    1  1 -1\n     40.0000000000    1  1 -1\n");
    // L asks which filter to list: Enter (0) lists all, a number that one, one
    // beyond the table is refused and asked again.
    const auto run = testing_support::runProgram("tabelor", "Aspec.txt\nL\nL3\n2\n\x1bS",
                                                 testing_support::RunOptions{{}, {}, dir.path()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string first = "\nFiltro no. 1\nOrdem: 3; Amin: 3E+1; Amax: 5E-1\npx: 1; py: 3\n* Tabela näo calculada\n";
    const std::string second = "\nFiltro no. 2\nOrdem: 5; Amin: 4E+1; Amax: 1\npx: 1; py: 1\n* Tabela näo calculada\n";
    // Both filters follow the prompt directly, which shows that Enter alone kept 0 and listed them
    // all.
    EXPECT_NE(run.output.find("Filtro a listar (0: todos): 0\n" + first + second), std::string::npos) << run.output;
    // The refused 3 becomes the value offered at the second prompt, hence "3 → 2". The closing "#"
    // shows that nothing more was listed after filter 2.
    EXPECT_NE(run.output.find("Filtro a listar (0: todos): 0 → 3\n* Filtro: de 0 a 2\n"
                              "Filtro a listar (0: todos): 3 → 2\n" + second + "#"),
              std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace tabelor
