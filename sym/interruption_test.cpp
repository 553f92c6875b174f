// A key pressed during the optimization, at a real terminal: the iteration
// stops between two iterations, finishes (a result that did not converge, so
// not "Otimizaçäo completa"), and the key becomes the next command.

#include "testing/pty_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(SymInterruption, AKeyStopsTheOptimizationAndIsThenReadAsACommand) {
    // All keys arrive at once: after the five Enters of the dialog the R is
    // already waiting when the first iteration tests the keyboard.
    testing_support::PtyOptions options;
    options.typeAfter = "Este menu";
    const auto run = testing_support::runInPty("sym-approx", "o\r\r\r\r\rr\x1b", options);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.modesRestored);
    const std::string& screen = run.screen;
    const size_t interrupted = screen.find("Cálculo interrompido");
    ASSERT_NE(interrupted, std::string::npos) << screen;
    const size_t completed = screen.find("Otimizaçäo näo convergiu", interrupted);
    ASSERT_NE(completed, std::string::npos);
    EXPECT_EQ(screen.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_NE(screen.find("Raízes de Q(w)", completed), std::string::npos) << "the R was read by the menu";
    EXPECT_EQ(screen.find("δ1"), std::string::npos) << "stopped before the first progress line";
}

}  // namespace
