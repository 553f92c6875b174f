// The root finders' reactions to a failure to converge, driven by keys as a
// user answers them, one per program.

#include "common/console/scripted_console.h"
#include "common/poly/pseudorandom.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// x⁴ + 1 = (x² + √2·x + 1)(x² − √2·x + 1). From the default start u = 0 the
// iteration keeps u = 0 for an even polynomial and can never reach a factor:
// the failure reaction is the only way on, and a new u ≠ 0 gets through.
Polynomial xToTheFourthPlusOne() { return poly({1, 0, 0, 0, 1}); }

void expectRootsOfXToTheFourthPlusOne() {
    const Real h = std::sqrt(0.5L);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(std::fabs(rootList.re[k]), h, 1e-15L) << k;
        EXPECT_NEAR(std::fabs(rootList.im[k]), h, 1e-15L) << k;
    }
    EXPECT_EQ(rootList.re[4], rootList.re[3]) << "a conjugate pair";
    EXPECT_GT(rootList.im[4], 0) << "+j above −j";
}

class BairstowFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        rootList = RootList{};
        regX = xToTheFourthPlusOne();
    }
};

TEST_F(BairstowFailureTest, TabelorUserGivesUp) {
    ProgramScope program(ProgramKind::tabelor);
    ScriptedConsole console("S");
    findRootsBairstow();
    const std::string out = console.output();
    EXPECT_EQ(out, shownText("[*] Problemas de convergência no cálculo das freqüências dos extremos\n") +
                       "Desistir? (N) S\n")
        << "giving up asks nothing more";
    EXPECT_TRUE(abortFlag) << "the caller sees that the user gave up";
    EXPECT_EQ(rootList.re[4], 0) << "the list is left incomplete";
}

TEST_F(BairstowFailureTest, TabelorUserGoesOnWithANewToleranceAndFactor) {
    ProgramScope program(ProgramKind::tabelor);
    // No; the tolerance 1E-12 typed over the default; u = 1 and v = 1.
    ScriptedConsole console("N1E-12\r1\r1\r");
    findRootsBairstow();
    const std::string out = console.output();
    EXPECT_TRUE(contains(out, "Desistir? (N) N\n  Erro atual: ")) << out;
    EXPECT_TRUE(contains(out, "  Tolerância p/raízes: 1E-13 → 1E-12\n  Nova aproximaçäo para u: ")) << out;
    EXPECT_TRUE(contains(out, "  Nova aproximaçäo para v: ")) << out;
    EXPECT_FALSE(abortFlag);
    EXPECT_EQ(workingRootTolerance, 1e-12L) << "the working tolerance, not the parameter, is edited";
    EXPECT_EQ(toolboxSettings.rootTolerance, 1e-13L);
    expectRootsOfXToTheFourthPlusOne();
    EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(BairstowFailureTest, ApproximationProgramsAskForTheToleranceAndKeepIt) {
    for (ProgramKind kind : {ProgramKind::asym, ProgramKind::sym}) {
        SetUp();
        ProgramScope program(kind);
        // The tolerance field offers the current error; 1E-11 typed, then u and v.
        ScriptedConsole console("1E-11\r1\r1\r");
        findRootsBairstow();
        const std::string out = console.output();
        EXPECT_TRUE(contains(out, "Problemas de convergência.\nNova tolerância: ")) << out;
        EXPECT_TRUE(contains(out, " → 1E-11\nNova aprox. para u: ")) << out;
        EXPECT_TRUE(contains(out, "Nova aprox. para v: ")) << out;
        EXPECT_EQ(toolboxSettings.rootTolerance, 1.01L * 1e-11L) << "1.01 times the value entered, for the run";
        EXPECT_TRUE(rootsFound);
        expectRootsOfXToTheFourthPlusOne();
    }
}

TEST_F(BairstowFailureTest, MultibandRetriesWithoutAQuestionAndRepeatsRunByRun) {
    ProgramScope program(ProgramKind::multiband);
    auto run = [] {
        resetUniformRandom();
        ScriptedConsole console("");
        rootList = RootList{};
        findRootsBairstow();
        return console.output();
    };
    const std::string first = run();
    EXPECT_EQ(first, "Problemas de convergência.\nTolerancia reduzida para  1.00000000000000E-0012\n");
    EXPECT_TRUE(rootsFound);
    expectRootsOfXToTheFourthPlusOne();
    EXPECT_EQ(toolboxSettings.rootTolerance, 1e-13L) << "the parameter is not changed, only the working copy";
    const RootList firstRoots = rootList;
    EXPECT_EQ(run(), first) << "the same starting state gives the same run";
    EXPECT_EQ(rootList.re, firstRoots.re);
    EXPECT_EQ(rootList.im, firstRoots.im);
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
    ProgramScope program(ProgramKind::asym);
    // Each dialog: Enter on the offered error, on u and on v.
    ScriptedConsole console("\r\r\r\r\r\r\r\r\r");
    findRootsBairstow();
    const std::string out = console.output();
    EXPECT_TRUE(contains(out, "Problemas de convergência.\nNova tolerância: ")) << out;
    EXPECT_GT(toolboxSettings.rootTolerance, 1e-13L) << "the error reached is above the default tolerance";
    EXPECT_LT(toolboxSettings.rootTolerance, 1e-10L);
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
        EXPECT_NEAR(rootList.re[k], expected[k - 1], 1e-8L) << k;
    }
}

TEST(UniformRandomTest, StartsFromTheSameStateAndStaysInTheUnitInterval) {
    resetUniformRandom();
    const Real first = uniformRandom(), second = uniformRandom();
    resetUniformRandom();
    EXPECT_EQ(uniformRandom(), first);
    EXPECT_EQ(uniformRandom(), second);
    Real sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const Real r = uniformRandom();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
        sum += r;
    }
    EXPECT_NEAR(sum / 10000, 0.5L, 0.01L) << "uniform: the mean of 10000 draws";
}

// ---------------------------------------------------------------------------
// Newton's dialog (tabelor)

class NewtonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        rootList = RootList{};
    }
    ProgramScope program{ProgramKind::tabelor};
};

TEST_F(NewtonDialogTest, AfterFiftyIterationsTheUserEditsTheThresholds) {
    regX = poly({1, 0, 1});  // x² + 1
    toolboxSettings.rootTolerance = 0;
    // Tolerance 1E-13 typed; magnitude, derivative and the start kept with Enter.
    ScriptedConsole console("1E-13\r\r\r\r\r");
    findRootsNewton(true);
    const std::string out = console.output();
    EXPECT_TRUE(contains(out, "\n\r" + shownText("[*] Problemas de convergência em cálculo de raízes\n") +
                                  "  Erro atual: "))
        << out;
    EXPECT_TRUE(contains(out, "\n  Magnitude:  ")) << out;
    EXPECT_TRUE(contains(out, "\n  Derivada:   ")) << out;
    EXPECT_TRUE(contains(out,
                         "  Tolerância p/raízes: 0 → 1E-13\n  Tolerância p/magnitudes: 1E-12\n"
                         "  Tolerância p/derivadas: 1E-7\n  Aproximaçäo real: "))
        << out;
    EXPECT_TRUE(contains(out, "  Aproximaçäo imag: ")) << out;
    EXPECT_FALSE(contains(out, "multiplicidade"));
    EXPECT_EQ(toolboxSettings.rootTolerance, 0) << "the dialog edits the call's own copies";
    EXPECT_NEAR(rootList.im[2], 1, 1e-18L);
    EXPECT_NEAR(rootList.im[1], -1, 1e-18L);
    EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(NewtonDialogTest, TheDialogNamesTheMultiplicityOfARootOnADerivative) {
    regX = poly({-3, 7, -5, 1});  // (x − 1)²(x − 3), found first as the double root
    toolboxSettings.rootTolerance = 0;
    ScriptedConsole console("1E-13\r\r\r\r\r");
    findRootsNewton(true);
    const std::string out = console.output();
    EXPECT_TRUE(contains(out, shownText("[*] Raíz de multiplicidade 2\n"))) << out;
    EXPECT_NEAR(rootList.re[3], 1, 1e-15L);
    EXPECT_NEAR(rootList.re[2], 1, 1e-15L);
    EXPECT_NEAR(rootList.re[1], 3, 1e-15L);
}

}  // namespace
