// The root finders' failure reactions: how a program's reaction is called and
// what it may change; Newton's dialog; the pseudo-random generator.

#include "common/console/scripted_console.h"
#include "common/poly/program_profile.h"
#include "common/poly/pseudorandom.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "testing/stalling_polynomial.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using testing_support::expectRootsOfXToTheFourthPlusOne;
using testing_support::xToTheFourthPlusOne;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BairstowFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        regX = xToTheFourthPlusOne();
    }
};

// A test reaction: counts its calls, records what it saw, answers as told.
struct ReactionLog {
    int calls = 0;
    Real error = 0;
    Real tolerance = 0;
    StallAnswer answer = StallAnswer::retry;
};
ReactionLog reactionLog;

StallAnswer scriptedReaction(BairstowStall& stall) {
    ++reactionLog.calls;
    reactionLog.error = stall.error;
    reactionLog.tolerance = stall.tolerance;
    if (reactionLog.answer == StallAnswer::giveUp) return StallAnswer::giveUp;
    // A new start off the axis reaches x² + √2·x + 1; the tolerance is raised tenfold.
    stall.u = 1;
    stall.v = 1;
    stall.tolerance = stall.tolerance * 10;
    return StallAnswer::retry;
}

ToolboxProfile profileWith(BairstowToleranceSource source) {
    ToolboxProfile profile;
    profile.bairstowReaction = scriptedReaction;
    profile.bairstowTolerance = source;
    return profile;
}

TEST_F(BairstowFailureTest, WithoutAReactionTheRootFindingGivesUp) {
    ProgramScope program;
    rootList.re[4] = 42;
    EXPECT_EQ(findRootsBairstow(), RootFinding::givenUp);
    EXPECT_FALSE(rootsFound);
    EXPECT_EQ(rootList.re[4], 42) << "nothing was stored";
}

TEST_F(BairstowFailureTest, TheReactionMayGiveUp) {
    reactionLog = {};
    reactionLog.answer = StallAnswer::giveUp;
    ProgramScope program(profileWith(BairstowToleranceSource::rootTolerance));
    EXPECT_EQ(findRootsBairstow(), RootFinding::givenUp);
    EXPECT_EQ(reactionLog.calls, 1);
    EXPECT_GT(reactionLog.error, 0) << "the reaction sees the last correction";
    EXPECT_FALSE(rootsFound);
}

// Where a root finding's tolerance starts from, and that the reaction's raise
// lasts for that root finding only: no setting is left changed.
TEST_F(BairstowFailureTest, TheRaisedToleranceLastsForThatRootFindingOnly) {
    const Real setting = 1e-13L, working = 2e-13L;
    const struct {
        BairstowToleranceSource source;
        Real seen;  // the tolerance the reaction is given
    } cases[] = {
        {BairstowToleranceSource::rootTolerance, setting},
        {BairstowToleranceSource::workingTolerance, working},
        {BairstowToleranceSource::callCopy, setting},
    };
    for (const auto& c : cases) {
        SetUp();
        toolboxSettings.rootTolerance = setting;
        workingRootTolerance = working;
        reactionLog = {};
        ProgramScope program(profileWith(c.source));
        EXPECT_EQ(findRootsBairstow(), RootFinding::found);
        EXPECT_EQ(reactionLog.calls, 1);
        EXPECT_EQ(reactionLog.tolerance, c.seen) << static_cast<int>(c.source);
        EXPECT_EQ(toolboxSettings.rootTolerance, setting) << static_cast<int>(c.source);
        EXPECT_EQ(workingRootTolerance, working) << static_cast<int>(c.source);
        expectRootsOfXToTheFourthPlusOne();
        // The next root finding starts again from the setting: it stalls and asks again.
        regX = xToTheFourthPlusOne();
        EXPECT_EQ(findRootsBairstow(), RootFinding::found);
        EXPECT_EQ(reactionLog.calls, 2) << static_cast<int>(c.source);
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
    EXPECT_REAL_NEAR(sum / 10000, 0.5L, 0.01L) << "uniform: the mean of 10000 draws";
}

// ---------------------------------------------------------------------------
// Newton's dialog (tabelor)

class NewtonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        rootList = RootList{};
    }
    ProgramScope program;
};

TEST_F(NewtonDialogTest, AfterFiftyIterationsTheUserEditsTheThresholds) {
    regX = poly({1, 0, 1});  // x² + 1
    toolboxSettings.rootTolerance = 0;
    // Tolerance 1E-13 typed; magnitude, derivative and the start kept with Enter.
    ScriptedConsole console("1E-13\r\r\r\r\r");
    EXPECT_EQ(findRootsNewton(true), RootFinding::found);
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
    // The searches that stalled started again off their ray, so either root may come first.
    EXPECT_REAL_NEAR(std::fabs(rootList.im[2]), 1, 1e-18L);
    EXPECT_REAL_NEAR(rootList.im[1], -rootList.im[2], 1e-18L);
    EXPECT_EQ(console.keysLeft(), 0u);
}

// The typed thresholds and start are checked with the parameters dialog's
// limits: a root tolerance of 0 is never met, a derivative tolerance of 10
// reduces every polynomial to nothing, a start of 1E61 takes Horner's powers
// beyond the reals. Each is refused with its reason and asked again.
TEST_F(NewtonDialogTest, TypedThresholdsAndStartsAreCheckedAsTheParametersAre) {
    regX = poly({1, 0, 1});  // x² + 1
    toolboxSettings.rootTolerance = 0;
    ScriptedConsole console("0\r1E-13\r\r10\r1E-7\r1e61\r-1.1\r\r");
    EXPECT_EQ(findRootsNewton(true), RootFinding::found);
    const std::string out = console.output();
    for (const char* reason : {"Tolerância deve ser positiva", "Tolerância p/derivadas deve ficar entre 0 e 1",
                               "Aproximaçäo inicial: máximo 1E+60 em módulo"})
        EXPECT_TRUE(contains(out, shownText(std::string("[*] ") + reason + "\n"))) << reason << "\n" << out;
    EXPECT_REAL_NEAR(std::fabs(rootList.im[2]), 1, 1e-18L);
    EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(NewtonDialogTest, TheDialogNamesTheMultiplicityOfARootOnADerivative) {
    regX = poly({-3, 7, -5, 1});  // (x − 1)²(x − 3), found first as the double root
    toolboxSettings.rootTolerance = 0;
    ScriptedConsole console("1E-13\r\r\r\r\r");
    EXPECT_EQ(findRootsNewton(true), RootFinding::found);
    const std::string out = console.output();
    EXPECT_TRUE(contains(out, shownText("[*] Raíz de multiplicidade 2\n"))) << out;
    EXPECT_REAL_NEAR(rootList.re[3], 1, 1e-15L);
    EXPECT_REAL_NEAR(rootList.re[2], 1, 1e-15L);
    EXPECT_REAL_NEAR(rootList.re[1], 3, 1e-15L);
}

}  // namespace
