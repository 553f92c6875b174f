// The Bairstow failure dialog of the approximation programs, answered as a user does.

#include "common/shell/root_finder_dialog.h"

#include "common/console/scripted_console.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "testing/stalling_polynomial.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::expectRootsOfXToTheFourthPlusOne;
using testing_support::xToTheFourthPlusOne;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class BairstowFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        regX = xToTheFourthPlusOne();
    }
};

/// The root finder as sym-approx and asym-approx set it up.
ToolboxProfile approximationProgram() {
    ToolboxProfile profile;
    profile.bairstowReaction = shell::askNewToleranceAndStart;
    profile.bairstowTolerance = BairstowToleranceSource::rootTolerance;
    return profile;
}

TEST_F(BairstowFailureTest, ApproximationProgramsAskForTheToleranceForThatRootFinding) {
    {
        ProgramScope program(approximationProgram());
        // The tolerance field offers the current error; 1E-11 typed, then u and v (twice).
        ScriptedConsole console("1E-11\r1\r1\r1E-11\r1\r1\r");
        EXPECT_EQ(findRootsBairstow(), RootFinding::found);
        const std::string out = console.output();
        EXPECT_TRUE(contains(out, "Problemas de convergência.\nNova tolerância: ")) << out;
        EXPECT_TRUE(contains(out, " → 1E-11\nNova aprox. para u: ")) << out;
        EXPECT_TRUE(contains(out, "Nova aprox. para v: ")) << out;
        EXPECT_EQ(toolboxSettings.rootTolerance, 1e-13L) << "1.01 times the value entered, for that root finding only";
        EXPECT_TRUE(rootsFound);
        expectRootsOfXToTheFourthPlusOne();
        // The next root finding asks again, from the setting.
        regX = xToTheFourthPlusOne();
        EXPECT_EQ(findRootsBairstow(), RootFinding::found);
        EXPECT_EQ(occurrences(console.output(), "Problemas de convergência."), 2);
    }
}

// The reduced extremum polynomial (in u = w²) that asym-approx's first
// half-steps give for order 11 with the default targets (1 dB, 40 dB, one zero at
// the origin on each side). Its ten real roots are distinct, but six lie within
// 0.92 … 1.08 and the coefficients reach 1.5E17 with alternating signs: the
// roots near u = 1 have condition numbers up to 2.6E11. The first factor the
// iteration settles on, (u − 0.9205)(u − 1.0809), is then known to about 1E-12
// in 80-bit arithmetic, so the correction |du| + |dv| keeps wandering, mostly between
// 1E-13 and 1E-11 and the default tolerance 1E-13 is not reached within 150
// iterations. Accepting the error it offers (Enter) gets through, with the roots
// as accurate as the polynomial allows.
Polynomial illConditionedExtremumPolynomial() {
    return poly({-1.647622274996920618591e+14L, 3.046854725087977043213e+15L, -1.905975490625333597852e+16L,
                 6.186646122026457680859e+16L, -1.210149425858479939531e+17L, 1.518642492478401919688e+17L,
                 -1.245421039380645532500e+17L, 6.568057733015231678125e+16L, -2.100248056871547984375e+16L,
                 3.538794632406652816406e+15L, -2.128929293672662760010e+14L});
}

TEST(BairstowPrecisionTest, IllConditionedExtremumPolynomialNeedsTheOfferedTolerance) {
    resetToolbox();
    rootList = RootList{};
    regX = illConditionedExtremumPolynomial();
    ProgramScope program(approximationProgram());
    // Each dialog: Enter on the offered error, on u and on v.
    ScriptedConsole console("\r\r\r\r\r\r\r\r\r");
    EXPECT_EQ(findRootsBairstow(), RootFinding::found);
    const std::string out = console.output();
    EXPECT_TRUE(contains(out, "Problemas de convergência.\nNova tolerância: ")) << out;
    EXPECT_EQ(toolboxSettings.rootTolerance, 1e-13L) << "the raised tolerance lasted for that root finding";
    ASSERT_TRUE(rootsFound);
    regX = illConditionedExtremumPolynomial();
    sortRoots(true);
    // The roots to 22 digits (computed in 40-digit arithmetic from the same coefficients).
    const Real expected[] = {0.09927816678628748523629L, 0.6118304939399452771892L, 0.920456540045011068799L,
                             0.986146592096853022817L,   0.9971536715166248247049L, 1.003117427042707084103L,
                             1.014839014828965270714L,   1.080910369621758194983L,  1.526122486007551930465L,
                             8.382560284608396845805L};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(rootList.im[k], 0) << k;
        EXPECT_REAL_NEAR(rootList.re[k], expected[k - 1], 1e-8L) << k;
    }
}

}  // namespace
