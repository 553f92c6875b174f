// The continuation in α as a user meets it: targets f(1) = f(2) = 1 that no
// Q(w) can reach make the iteration diverge each time α comes back near a
// value above α₀, so α was raised and lowered without end (at a terminal for
// ever, without one 64 000 "Divergência" lines, 3.9 MB, until the limit
// without a keyboard). The continuation gives the iteration up with its reason.

#include "testing/pty_harness.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

namespace {

// O: order 5, one zero at the origin, 40 / 1 dB, targets 1 and 1.
const std::string unreachableTargets = "o5\r1\r40\r1\r1\r1\r";
const std::string givenUp = "Divergência: α aumentado e reduzido sem fim";

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(SymContinuation, AlphaRaisedAndLoweredWithoutEndIsGivenUpAtATerminal) {
    testing_support::PtyOptions options;
    options.typeAfter = "Este menu";
    options.steps = {{"Otimizaçäo näo convergiu", "\x1b"}};
    options.timeoutSeconds = 20;
    const auto run = testing_support::runInPty("sym-approx", unreachableTargets, options);
    ASSERT_EQ(run.exitStatus, 0) << run.screen.substr(run.screen.size() > 2000 ? run.screen.size() - 2000 : 0);
    EXPECT_NE(run.screen.find(givenUp), std::string::npos);
    EXPECT_EQ(run.screen.find("Otimizaçäo completa"), std::string::npos);
}

TEST(SymContinuation, WithoutATerminalTheGiveUpBoundsTheOutput) {
    const auto run = testing_support::runProgram("sym-approx", unreachableTargets + "\x1b");
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.output.find(givenUp), std::string::npos);
    EXPECT_LT(count(run.output, "α aumentado p/"), 200u);
    EXPECT_LT(run.output.size(), 64u * 1024) << "bounded, where it wrote megabytes";
}

}  // namespace
