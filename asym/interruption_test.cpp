// A key pressed during asym-approx's optimization, at a real terminal: the
// alternation stops, the design is kept as it stood and says that its targets
// were not met, and the key becomes the next command (K forms F(s) and P(s)
// from the design kept, saying again that it was interrupted).

#include "testing/interrupted_design.h"
#include "testing/pty_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(AsymInterruption, AKeyStopsTheOptimizationKeepsTheDesignAndIsThenReadAsACommand) {
    // The five values of the dialog; the X side's first target to an
    // attenuation that is not the equiripple one (so that no closed form
    // starts the alternation), C at each side's targets, then K waiting when
    // the first pair ends; Enters answer K's two save offers.
    testing_support::PtyOptions options;
    options.typeAfter = "Este menu";
    const auto run = testing_support::runInPty("asym-approx", "o\r\r\r\r\ra1\r0.9\rcck\r\r\x1b", options);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.modesRestored);
    testing_support::expectInterruptedDesignThenK(run.screen);
}

}  // namespace
