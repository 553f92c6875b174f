// The filter specification dialog seen from the table: which values it keeps, which
// it rebuilds, and when it marks a computed table as out of date. The keys
// run on the scripted console; the computed state is set by hand.

#include "tabelor/shell/specification_dialog.h"

#include "common/console/scripted_console.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/main_menu.h"

#include <gtest/gtest.h>

namespace {

using tabelor::DialogEnd;

const std::string enter = "\r";

std::string enters(int n) { return std::string(static_cast<std::size_t>(n), '\r'); }

/// Polynomials no dialog would build, to see whether it kept them.
Polynomial marker(Real value) {
    Polynomial p;
    p.degree = 2;
    p.cte = 1;
    p.a[0] = value;
    return p;
}

bool isMarker(const Polynomial& p, Real value) { return p.degree == 2 && p.a[0] == value; }

class SpecificationState : public ::testing::Test {
protected:
    /// One filter of order 5 with one zero on each side (two targets a side),
    /// specified, then marked computed with marker polynomials and targets.
    void SetUp() override {
        tabelor::createTable(state.table);
        state.tableComputed = false;
        ASSERT_EQ(run("1\r5\r40\r1\r1\r1\r" + enters(3)), DialogEnd::finished);
        item().polyX = marker(11);
        item().polyY = marker(22);
        item().xExtremumValue[1] = 0.5L;
        item().yExtremumValue[2] = -0.25L;
        state.tableComputed = true;
    }
    DialogEnd run(const std::string& keys) {
        ScriptedConsole console(keys);
        const DialogEnd end = tabelor::specifyTable(state.table, state.tableComputed);
        EXPECT_EQ(console.keysLeft(), 0u);
        return end;
    }
    tabelor::TableItem& item() { return state.table.item(1); }
    tabelor::TabelorState state;
};

TEST_F(SpecificationState, ConfirmingUnchangedValuesKeepsEverything) {
    EXPECT_EQ(run(enters(1 + 5 + 2 + 1)), DialogEnd::finished);
    EXPECT_TRUE(state.tableComputed);
    EXPECT_TRUE(isMarker(item().polyX, 11));
    EXPECT_TRUE(isMarker(item().polyY, 22));
    EXPECT_EQ(item().xExtremumValue[1], 0.5L);
}

TEST_F(SpecificationState, ChangingOnlyAmaxKeepsPolynomialsAndTargets) {
    const Real epsilonBefore = item().epsilon;
    EXPECT_EQ(run(enters(3) + "0.5\r" + enters(2 + 2 + 1)), DialogEnd::finished);
    EXPECT_FALSE(state.tableComputed);
    EXPECT_EQ(item().amax, 0.5L);
    EXPECT_LT(item().epsilon, epsilonBefore);
    EXPECT_TRUE(isMarker(item().polyX, 11));
    EXPECT_TRUE(isMarker(item().polyY, 22));
    EXPECT_EQ(item().xExtremumValue[1], 0.5L);
    EXPECT_EQ(item().yExtremumValue[2], -0.25L);
}

TEST_F(SpecificationState, ChangingAZeroCountRebuildsOnlyThatSide) {
    EXPECT_EQ(run(enters(4) + "3\r" + enters(1 + 2 + 1)), DialogEnd::finished);
    EXPECT_FALSE(state.tableComputed);
    EXPECT_EQ(item().polyX.degree, 5);  // x²·T3
    EXPECT_EQ(item().xExtremumValue[1], -1);
    EXPECT_TRUE(isMarker(item().polyY, 22));
    EXPECT_EQ(item().yExtremumValue[2], -0.25L);
}

TEST_F(SpecificationState, ChangingTheOrderRebuildsBothSides) {
    EXPECT_EQ(run(enter + "7\r" + enters(4 + 2 + 1)), DialogEnd::finished);
    EXPECT_EQ(item().polyX.degree, 7);
    EXPECT_EQ(item().polyY.degree, 7);
    EXPECT_EQ(item().xExtremumValue[1], -1);  // −1, +1, −1
    EXPECT_EQ(item().yExtremumValue[2], 1);
}

TEST_F(SpecificationState, AChangeAndAChangeBackRebuildsForTheFinalValues) {
    // Order 7, then M and order 5 again: the starting values are those of order 5.
    EXPECT_EQ(run(enter + "7\r" + enters(4 + 2) + "m" + "5\r" + enters(4 + 2 + 1)), DialogEnd::finished);
    EXPECT_EQ(item().polyX.degree, 5);
    EXPECT_EQ(item().polyY.degree, 5);
    EXPECT_EQ(item().xExtremumValue[1], 1);  // +1, −1: fresh, not the edited 0.5
    EXPECT_FALSE(state.tableComputed);
}

TEST_F(SpecificationState, EditingATargetMakesTheTableNotComputed) {
    EXPECT_EQ(run(enters(1 + 5) + "f1\r0.75\r" + enters(2 + 1)), DialogEnd::finished);
    EXPECT_EQ(item().xExtremumValue[1], 0.75L);
    EXPECT_FALSE(state.tableComputed);
}

TEST_F(SpecificationState, RestartWithChangedValuesMakesTheTableNotComputed) {
    EXPECT_EQ(run(enters(3) + "2\r" + enters(2 + 2) + "r"), DialogEnd::restart);
    EXPECT_EQ(item().amax, 2);
    EXPECT_FALSE(state.tableComputed);
}

TEST_F(SpecificationState, RestartWithUnchangedValuesKeepsTheTableComputed) {
    EXPECT_EQ(run(enters(1 + 5 + 2) + "r"), DialogEnd::restart);
    EXPECT_TRUE(state.tableComputed);
}

TEST_F(SpecificationState, RestartLeavesTheLaterFiltersAlone) {
    EXPECT_EQ(run("2\r" + enters(5 + 2) + "r"), DialogEnd::restart);
    EXPECT_EQ(state.table.count, 2);
    EXPECT_EQ(state.table.item(2).order, 0);  // as created
}

TEST(MainMenuLines, FifteenWhileComputedElevenOtherwise) {
    for (bool computed : {false, true}) {
        ScriptedConsole console("");
        tabelor::showMainMenu(computed);
        const std::string text = console.output();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), computed ? 15 : 11);
        EXPECT_EQ(text.find("Recalcular Um ítem") != std::string::npos, computed);
    }
}

}  // namespace
