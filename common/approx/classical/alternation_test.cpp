#include "common/approx/classical/alternation.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/console/scripted_console.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

namespace {

using approx::AlternationEnd;
using approx::ExtremumArray;

/// Order 3 with one zero at the origin on each side, 40 dB / 1 dB; xTarget is
/// the X side's one target (−1 by default; +0.5 has the wrong sign, so the
/// alternation never settles).
struct Alternation {
    explicit Alternation(Real xTarget) {
        x = y = approx::chebyshevStart(3, 1);
        xTargets[1] = xTarget;
        yTargets[1] = -1;
        xFreqs[1] = yFreqs[1] = 1;
        const Real alpha = approx::epsilonAlpha(1, 40, approx::DecibelExponent::timesOneTenth)->alpha;
        for (approx::SideSettings* side : {&settings.x, &settings.y}) {
            side->n = 3;
            side->m = 1;
            side->alpha = alpha;
            side->settle = {1e-12L, approx::SettleComparison::moveNotAboveTolerance, {"δ"}};
            side->warnings = {"imprecise", "invalid"};
        }
        settings.singularSide = approx::SingularSide::goOn;
    }
    approx::AlternationResult run() {
        const approx::SidePair sides{x, y, xTargets, yTargets, xFreqs, yFreqs};
        return approx::alternateSides(sides, settings);
    }
    Polynomial x, y;
    ExtremumArray xTargets{}, yTargets{}, xFreqs{}, yFreqs{};
    approx::AlternationSettings settings;
};

class AlternationLimits : public ::testing::Test {
protected:
    ProgramScope program;
};

// An alternation that never settles ends at its pair limit, or earlier as
// stalled once its largest move has set no new minimum for stallPairs pairs;
// a converging one is not touched by either.
TEST_F(AlternationLimits, ANeverSettlingAlternationEnds) {
    ScriptedConsole console("");
    Alternation wrongSign(0.5L);
    wrongSign.settings.pairLimit = 300;
    const auto limited = wrongSign.run();
    EXPECT_EQ(limited.end, AlternationEnd::pairLimit);
    EXPECT_EQ(limited.pairs, 300);

    Alternation stalling(0.5L);
    stalling.settings.pairLimit = 300;
    stalling.settings.stallPairs = 50;
    const auto stalled = stalling.run();
    EXPECT_EQ(stalled.end, AlternationEnd::stalled);
    EXPECT_LT(stalled.pairs, 300);

    Alternation plain(-1), watched(-1);
    watched.settings.pairLimit = 300;
    watched.settings.stallPairs = 50;
    const auto a = plain.run(), b = watched.run();
    EXPECT_EQ(a.end, AlternationEnd::settled);
    EXPECT_EQ(b.end, AlternationEnd::settled);
    EXPECT_EQ(a.pairs, b.pairs);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(plain.x.a[i], watched.x.a[i]);
}

// A side that iterates until it settles (an iteration count of 0) ends at its
// step limit too, with its last iterate.
TEST_F(AlternationLimits, ASideThatIteratesUntilItSettlesEndsAtItsStepLimit) {
    ScriptedConsole console("");
    Alternation wrongSign(0.5L);
    wrongSign.settings.x.iterationLimit = 0;
    wrongSign.settings.x.stepLimit = 40;
    const auto result = wrongSign.run();
    EXPECT_EQ(result.end, AlternationEnd::pairLimit);
    EXPECT_EQ(result.pairs, 1);
}

}  // namespace
