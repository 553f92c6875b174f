// tabelor's way with the toolbox: the extremum root finder's failure dialog.

#include "tabelor/approx/profile.h"

#include "common/console/scripted_console.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "testing/stalling_polynomial.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::expectRootsOfXToTheFourthPlusOne;
using testing_support::xToTheFourthPlusOne;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BairstowFailureTest : public ::testing::Test {
protected:
    // The root finder works on globals that outlive a test, so they are reset before the quartic
    // is loaded.
    void SetUp() override {
        resetToolbox();
        regX = xToTheFourthPlusOne();
    }
};

// The single key S answers yes to the first question; askToGiveUpOrGoOn then returns before
// showing the error or prompting for the tolerance, u and v.
TEST_F(BairstowFailureTest, TabelorUserGivesUp) {
    ProgramScope program(tabelor::toolboxProfile());
    ScriptedConsole console("S");
    const RootFinding found = findRootsBairstow();
    const std::string out = console.output();
    EXPECT_EQ(out, shownText("[*] Problemas de convergência no cálculo das freqüências dos extremos\n") +
                       "Desistir? (N) S\n")
        << "giving up asks nothing more";
    EXPECT_EQ(found, RootFinding::givenUp);
    EXPECT_TRUE(abortFlag) << "the dialogs see that the user gave up";
    // The roots of x⁴ + 1 are ±0.707 ± 0.707j, so a real part of 0 cannot belong to a found root.
    EXPECT_EQ(rootList.re[4], 0) << "the list is left incomplete";
}

// N leaves abortFlag false, so the handler goes on through its three prompts and returns retry
// with the edited values.
TEST_F(BairstowFailureTest, TabelorUserGoesOnWithANewToleranceAndFactor) {
    ProgramScope program(tabelor::toolboxProfile());
    // No; the tolerance 1E-12 typed over the default; u = 1 and v = 1.
    ScriptedConsole console("N1E-12\r1\r1\r");
    const RootFinding found = findRootsBairstow();
    const std::string out = console.output();
    // The match stops at the label, so the error printed after it can change without failing the
    // test.
    EXPECT_TRUE(contains(out, "Desistir? (N) N\n  Erro atual: ")) << out;
    EXPECT_TRUE(contains(out, "  Tolerância p/raízes: 1E-13 → 1E-12\n  Nova aproximaçäo para u: ")) << out;
    EXPECT_TRUE(contains(out, "  Nova aproximaçäo para v: ")) << out;
    EXPECT_EQ(found, RootFinding::found);
    EXPECT_FALSE(abortFlag);
    EXPECT_EQ(workingRootTolerance, 1e-13L) << "the new tolerance lasts for that root finding only";
    EXPECT_EQ(toolboxSettings.rootTolerance, 1e-13L);
    expectRootsOfXToTheFourthPlusOne();
    // A key left over would mean that a prompt expected here was never reached.
    EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
