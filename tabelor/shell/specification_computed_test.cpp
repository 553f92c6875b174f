// End-to-end tests of how the filter specification dialog treats a computed table:
// the menu shows fourteen lines while the table is computed, ten otherwise.

#include "testing/tabelor_runs.h"


#include <gtest/gtest.h>

namespace {

using namespace tabelor_test;
using testing_support::ScratchDir;

// Order 3, one zero on each side: one extremum per side.
const std::string computedTable = "e1\n" + filterKeys("3", "40", "1", "1", "1") + "\n\n\nc";

/// The dialog again: the count and the five values, then both editors, then confirm.
std::string dialogAgain(const std::string& values) { return "e\n" + values + "\n\n\n"; }

const std::string unchanged = "\n\n\n\n\n";

TEST(SpecificationOfComputedTable, ConfirmingUnchangedValuesKeepsItComputed) {
    ScratchDir dir;
    const Transcript run = runTabelor(computedTable + dialogAgain(unchanged) + "\n", dir);
    EXPECT_EQ(lastMenu(run.lines).size(), 15u);
}

TEST(SpecificationOfComputedTable, ChangingOnlyAmaxMakesItNotComputed) {
    ScratchDir dir;
    const Transcript run = runTabelor(computedTable + dialogAgain("\n\n0.5\n\n\n") + "\n", dir);
    EXPECT_EQ(lastMenu(run.lines).size(), 11u);
}

TEST(SpecificationOfComputedTable, RestartWithChangedValuesMakesItNotComputed) {
    ScratchDir dir;
    const Transcript run = runTabelor(computedTable + "e\n\n\n0.5\n\n\n\n\nr", dir);
    EXPECT_EQ(lastMenu(run.lines).size(), 11u);
}

TEST(SpecificationOfComputedTable, GrowingTheCountMakesItNotComputed) {
    // Filter 2 is specified, cut off before the computation, then taken back
    // with its values confirmed: it holds no results for them.
    ScratchDir dir;
    const std::string twoThenOne = "e2\n" + filterKeys("3", "40", "1", "1", "1") + "\n\n\n" +
                                   filterKeys("3", "40", "1", "1", "1") + "\n\n\n" + "e1\n" + unchanged + "\n\n\nc";
    const Transcript run = runTabelor(twoThenOne + "e2\n" + unchanged + "\n\n\n" + unchanged + "\n\n\n\n", dir);
    EXPECT_EQ(lastMenu(run.lines).size(), 11u);
}

TEST(SpecificationOfComputedTable, ShrinkingTheCountKeepsItComputed) {
    ScratchDir dir;
    const std::string twoComputed = "e2\n" + filterKeys("3", "40", "1", "1", "1") + "\n\n\n" +
                                    filterKeys("3", "40", "1", "1", "1") + "\n\n\nc";
    const Transcript run = runTabelor(twoComputed + "e1\n" + unchanged + "\n\n\n\n", dir);
    EXPECT_EQ(lastMenu(run.lines).size(), 15u);
}

}  // namespace
