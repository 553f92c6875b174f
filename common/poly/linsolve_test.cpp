/*
 * Checks the linear solver through its two-argument form, so each case also exercises the toolbox
 * tolerance and abortFlag. Small systems pin down the pivot choice and the solutions, a
 * 20-equation system fills the matrix to its limit, and singular ones check the flag and the
 * strictness of the threshold. The last two tests stand outside the fixture because they need
 * their own program profile or no program scope; they check the message text and the fatal bound
 * on k.
 */
#include "common/poly/linsolve.h"

#include "common/console/scripted_console.h"
#include "common/poly/toolbox.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

/// The augmented system [A | b] in rows 1..k, columns 1..k+1.
LinearSystem systemOf(const std::vector<std::vector<Real>>& rows) {
    LinearSystem s;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) s.m[i + 1][j + 1] = rows[i][j];
    }
    return s;
}

// GoogleTest constructs the members before it calls SetUp, so the toolbox is reset with the
// program scope and the console already in place.
class LinearSolverTest : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program;
    ScriptedConsole console{""};
};

TEST_F(LinearSolverTest, SolvesSmallSystems) {
    struct Case {
        const char* name;
        std::vector<std::vector<Real>> rows;
        std::vector<Real> solution;
        Real tolerance;
        Real firstPivot;  // column 1 keeps its entries: M[1][1] afterwards is the pivot chosen
    };
    // The first case can demand tolerance 0 because 2/4 is exact in binary. In the last, column 1
    // is (0, 1, 1): row 2 wins as the first of the equal magnitudes, so the pivot is 1.
    const std::vector<Case> cases = {
        {"one equation", {{4, 2}}, {0.5L}, 0, 4},
        {"first pivot 2, no exchange", {{2, 1, 3}, {1, 3, 5}}, {0.8L, 1.4L}, 1e-18L, 2},
        {"column (1, −3): rows exchanged", {{1, 2, 5}, {-3, 1, -1}}, {1, 2}, 1e-18L, -3},
        {"column (2, −2): equal magnitudes keep row 1", {{2, 1, 4}, {-2, 3, 4}}, {1, 2}, 1e-18L, 2},
        {"zero first pivot needs the exchange", {{0, 1, 1, 5}, {1, 0, 1, 4}, {1, 1, 0, 3}}, {1, 2, 3}, 1e-18L, 1},
    };
    for (const auto& c : cases) {
        LinearSystem s = systemOf(c.rows);
        // Set beforehand so that the check after the call proves the solver clears it, not merely
        // that it leaves it alone.
        abortFlag = true;
        const int k = static_cast<int>(c.rows.size());
        EXPECT_TRUE(solveLinearSystem(s, k)) << c.name;
        EXPECT_FALSE(abortFlag) << c.name << ": the flag is cleared first";
        for (int i = 1; i <= k; ++i) EXPECT_REAL_NEAR(s.m[i][k + 1], c.solution[i - 1], c.tolerance) << c.name << " x" << i;
        EXPECT_EQ(s.m[1][1], c.firstPivot) << c.name;
    }
}

TEST_F(LinearSolverTest, TwentyEquationsOfAHilbertLikeSystem) {
    // A[i][j] = 1/(i + j − 1) + (i = j): diagonally weighted so that it is well
    // conditioned; the right-hand side is A·x for x_j = j, so the answer is exact.
    constexpr int k = 20;
    LinearSystem s;
    for (int i = 1; i <= k; ++i) {
        Real rhs = 0;
        for (int j = 1; j <= k; ++j) {
            s.m[i][j] = 1.0L / (i + j - 1) + (i == j ? 1 : 0);
            rhs += s.m[i][j] * j;
        }
        s.m[i][k + 1] = rhs;
    }
    ASSERT_TRUE(solveLinearSystem(s, k));
    ASSERT_FALSE(abortFlag);
    for (int i = 1; i <= k; ++i) EXPECT_REAL_NEAR(s.m[i][k + 1], i, 1e-16L) << "x" << i;
}

TEST_F(LinearSolverTest, SingularSystemsSetTheFlag) {
    // Row 2 becomes the pivot row with pivot 2; eliminating then leaves (0, 0) in the other row,
    // so the second column offers only a zero pivot.
    LinearSystem proportional = systemOf({{1, 2, 3}, {2, 4, 6}});
    EXPECT_FALSE(solveLinearSystem(proportional, 2));
    EXPECT_TRUE(abortFlag) << "second pivot below 1E-10";

    // Fails at the very first column, before anything is divided.
    LinearSystem zeroColumn = systemOf({{0, 1, 1}, {0, 2, 1}});
    EXPECT_FALSE(solveLinearSystem(zeroColumn, 2));
    EXPECT_TRUE(abortFlag);

    // The pivot threshold is not strict: a pivot equal to it is accepted.
    toolboxSettings.pivotTolerance = 0.5L;
    LinearSystem atThreshold = systemOf({{0.5L, 1}});
    EXPECT_TRUE(solveLinearSystem(atThreshold, 1));
    EXPECT_FALSE(abortFlag);
    EXPECT_EQ(atThreshold.m[1][2], 2);
    // Magnitude decides, not sign: |−0.25| is below 0.5.
    LinearSystem belowThreshold = systemOf({{-0.25L, 1}});
    EXPECT_FALSE(solveLinearSystem(belowThreshold, 1));
    EXPECT_TRUE(abortFlag);

    abortFlag = true;
    LinearSystem empty;
    EXPECT_TRUE(solveLinearSystem(empty, 0));
    EXPECT_FALSE(abortFlag) << "k = 0 only clears the flag";
}

TEST(LinearSolverMessageTest, ASingularSystemIsReportedInTheProgramsWords) {
    // Without the fixture's SetUp this test resets the toolbox itself, then installs a profile
    // with its own message.
    resetToolbox();
    ToolboxProfile profile;
    profile.singularSystemMessage = "[*] Sistema insolúvel [*]";
    ProgramScope program(profile);
    ScriptedConsole console("");
    LinearSystem s = systemOf({{1, 2, 3}, {2, 4, 6}});
    EXPECT_FALSE(solveLinearSystem(s, 2));
    // Equality with the whole output also proves that nothing but the message line is written.
    EXPECT_EQ(console.output(), shownText(profile.singularSystemMessage) + "\n");
}

TEST(LinearSolverBoundsTest, MoreThanTwentyEquationsIsAFatalInternalError) {
    ScriptedConsole console("");
    LinearSystem s;
    try {
        // The bound is tested before the matrix is touched, which matters because row 21 would lie
        // outside the array.
        [[maybe_unused]] const bool solved = solveLinearSystem(s, 21);
        ADD_FAILURE() << "21 equations accepted";
    } catch (const ConsoleTerminated& end) {
        EXPECT_EQ(end.code, 201);
        EXPECT_NE(console.output().find("Erro interno: solveLinearSystem: 21 equaçöes, no máximo 20"), std::string::npos);
    }
}

}  // namespace
