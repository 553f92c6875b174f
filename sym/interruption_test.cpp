// A key pressed during the optimization, at a real terminal: the iteration
// stops between two iterations, the design is kept as it stood and says that
// its targets were not met, and the key becomes the next command; K then forms
// F(s) and P(s) from the design kept, saying again that it was interrupted.

#include "testing/interrupted_design.h"
#include "testing/pty_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(SymInterruption, AKeyStopsTheOptimizationKeepsTheDesignAndIsThenReadAsACommand) {
    // All keys arrive at once: after the five Enters of the dialog the K is
    // already waiting when the first iteration tests the keyboard; Enters
    // answer K's two save offers.
    testing_support::PtyOptions options;
    options.typeAfter = "Este menu";
    const auto run = testing_support::runInPty("sym-approx", "o\r\r\r\r\rk\r\r\x1b", options);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.modesRestored);
    const std::size_t stopped = run.screen.find("Cálculo interrompido");
    ASSERT_NE(stopped, std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find("δ1"), std::string::npos) << "stopped before the first progress line";
    testing_support::expectInterruptedDesignThenK(run.screen.substr(stopped));
}

}  // namespace
