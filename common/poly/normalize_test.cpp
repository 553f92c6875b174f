/*
 * Runs normalizeFrequency on small N and D loaded into regX and regY, and compares the scaled
 * registers, the work registers regZ and regT and the captured console text with values worked out
 * by hand. SetUp resets the toolbox; a test then fills the registers, opens a ScriptedConsole with
 * no input and makes the call, so the output holds that call alone. Checks of shape go through
 * ratio, which does not depend on how a factor is split between coefficients and cte. A local
 * ProgramScope replaces the fixture's where other wording is wanted.
 */
#include "common/poly/normalize.h"

#include "common/console/scripted_console.h"
#include "common/poly/toolbox.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Both cte factors count: in the worked example the result is 2w² with cte 1 over 1 with cte 2, so
// the ratio at w = 1 is 2/2 = 1.
Real ratio(const Polynomial& n, const Polynomial& d, Real w) { return evaluate(n, w) / evaluate(d, w); }

/// The default profile words the normalization as tabelor does; this one as the approximation programs do.
ToolboxProfile approximationWording() {
    ToolboxProfile profile;
    // The first text opens the iterate's line, the second closes a failure message and the third
    // is the result line.
    profile.normalization = {"wp=", " [*]", "[*] K(jw)/ε escalado [*]"};
    return profile;
}

class NormalizeTest : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program;
};

TEST_F(NormalizeTest, WorkedExampleTwoWSquaredOverOne) {
    regX = poly({0, 0, 2});
    regY = poly({1});
    ScriptedConsole console("");
    ASSERT_TRUE(normalizeFrequency());
    // The difference 2w² − 1 vanishes at wp = 1/√2.
    EXPECT_EQ(regX.degree, 2);
    EXPECT_EQ(regX.a[0], 0);
    EXPECT_EQ(regX.a[1], 0);
    // N(wp·w) is 2·wp²·w². Dividing N and D by wp² leaves the 2 in place and puts 1/wp² = 2 in D's
    // cte.
    EXPECT_EQ(regX.a[2], 2) << "the leading coefficient is not scaled";
    EXPECT_EQ(regX.cte, 1);
    EXPECT_EQ(regY.degree, 0);
    EXPECT_EQ(regY.a[0], 1);
    EXPECT_REAL_NEAR(regY.cte, 2, 1e-17L) << "1/wp²";
    EXPECT_REAL_NEAR(ratio(regX, regY, 1), 1, 1e-17L);
    EXPECT_EQ(regZ.a[0], 1) << "Z and T hold D";
    EXPECT_EQ(regT.a[0], 1);
    // Without a terminal only the last iterate is written, then the result line.
    const std::string out = console.output();
    EXPECT_EQ(out, "  wp:      0.707106781186547524\r\n- K(jw)/ε normalizado\n");
}

TEST_F(NormalizeTest, AtATerminalEachIterateRewritesTheLine) {
    regX = poly({0, 0, 2});
    regY = poly({1});
    ScriptedConsole console("", {.terminalOutput = true});
    ASSERT_TRUE(normalizeFrequency());
    const std::string out = console.output();
    // The iteration starts at w = 1, where 2w² − 1 is 1 and its slope 4w is 4, so the first step
    // gives 1 − 1/4 = 0.75.
    const std::size_t first = out.find("  wp:      0.750000000000000000\r");
    EXPECT_NE(first, std::string::npos) << out;
    // Searching from the first match on also proves the order of the two iterates.
    EXPECT_NE(out.find("  wp:      0.707106781186547524\r", first), std::string::npos) << out;
}

TEST_F(NormalizeTest, TheRatioKeepsItsShapeMovedToTheEdge) {
    // N = 0.3·(w³ + 2w), D = 0.5·(1 + w²/4): N(wp·w)/D(wp·w) afterwards.
    const Polynomial n = poly({0, 2, 0, 1}, 0.3L), d = poly({1, 0, 0.25L}, 0.5L);
    regX = n;
    regY = d;
    ScriptedConsole console("");
    ASSERT_TRUE(normalizeFrequency());
    EXPECT_REAL_NEAR(ratio(regX, regY, 1), 1, 1e-17L);
    // wp: the root of N − D found independently by bisection.
    Real lo = 0, hi = 10;
    // The ratio rises with w here, from 0 at 0 to about 23.5 at 10, so the bracket holds one
    // crossing of 1; 200 halvings go past the precision of Real.
    for (int i = 0; i < 200; ++i) {
        const Real mid = (lo + hi) / 2;
        (ratio(n, d, mid) < 1 ? lo : hi) = mid;
    }
    const Real wp = lo;
    for (Real w : {0.2L, 0.9L, 1.7L, 3.0L}) {
        // The tolerance is scaled by the expected value, which makes it a relative one.
        EXPECT_REAL_NEAR(ratio(regX, regY, w), ratio(n, d, wp * w), 1e-17L * ratio(n, d, wp * w)) << "w=" << w;
    }
}

TEST_F(NormalizeTest, AFunctionAlreadyNormalizedIsUnchanged) {
    regX = poly({1, 0, 1}, 2);  // 2(1 + w²) over 4: equal at w = 1
    regY = poly({4});
    ScriptedConsole console("");
    ASSERT_TRUE(normalizeFrequency());
    // With wp exactly 1 its powers are 1 too, so the comparison can be exact.
    EXPECT_EQ(regX.a, poly({1, 0, 1}).a);
    EXPECT_EQ(regX.cte, 2);
    EXPECT_EQ(regY.a[0], 4);
    EXPECT_EQ(regY.cte, 1);
    EXPECT_EQ(console.output(), "  wp:      1.000000000000000000\r\n- K(jw)/ε normalizado\n") << "one step of zero";
}

TEST_F(NormalizeTest, FailuresEndWithAMessageAndLeaveTheRegisters) {
    // From the start at w = 1: a constant difference has slope 0; w + 0.5 steps to 1 − 1.5/1 =
    // −0.5; and w³ − 3w − 1 has slope 3 − 3 = 0.
    const struct {
        const char* name;
        ToolboxProfile profile;
        Polynomial n, d;
        const char* message;
    } cases[] = {
        {"X = Y = 1: the difference is zero", approximationWording(), poly({1}), poly({1}),
         "[*] Normalizaçäo interrompida: derivada nula [*]"},
        {"w + 1.5 over 1: the first step leaves the positive axis", ToolboxProfile{}, poly({1.5L, 1}), poly({1}),
         "[*] Normalizaçäo interrompida: wp ≤ 0"},
        {"w³ − 3w over 1: the derivative vanishes at the start", approximationWording(), poly({0, -3, 0, 1}), poly({1}),
         "[*] Normalizaçäo interrompida: derivada nula [*]"},
    };
    for (const auto& c : cases) {
        ProgramScope program(c.profile);
        regX = c.n;
        regY = c.d;
        // A success would overwrite these two with D, so 7 and 8 show that a failure leaves them
        // alone as well.
        regZ = poly({7});
        regT = poly({8});
        ScriptedConsole console("");
        EXPECT_FALSE(normalizeFrequency()) << c.name;
        // shownText is needed because the brackets in a text mark highlighting and are not
        // printed: "[*]" comes out as "*".
        EXPECT_TRUE(contains(console.output(), "\n" + shownText(c.message) + "\n")) << c.name << console.output();
        EXPECT_EQ(regX.a, c.n.a) << c.name;
        EXPECT_EQ(regX.degree, c.n.degree) << c.name;
        EXPECT_EQ(regY.a, c.d.a) << c.name;
        EXPECT_EQ(regZ.a[0], 7) << c.name;
        EXPECT_EQ(regT.a[0], 8) << c.name;
    }
}

TEST_F(NormalizeTest, TheProgramsTextsAreItsProfiles) {
    ProgramScope program(approximationWording());
    regX = poly({0, 0, 2});
    regY = poly({1});
    ScriptedConsole console("");
    ASSERT_TRUE(normalizeFrequency());
    EXPECT_TRUE(contains(console.output(), "wp=      0.707106781186547524\r")) << console.output();
    EXPECT_TRUE(contains(console.output(), "\r\n* K(jw)/ε escalado *\n")) << console.output();
}

}  // namespace
