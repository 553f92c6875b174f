// The register commands both approximation programs share.

#include "common/shell/register_commands.h"

#include "common/console/scripted_console.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

namespace {

TEST(ComputeEpsilonAlpha, TheDefaultsAndTheirLines) {
    ScriptedConsole console("");
    Real epsilon = 0, alpha = 0;
    ASSERT_TRUE(shell::computeEpsilonAlpha(1, 40, epsilon, alpha));
    EXPECT_REAL_NEAR(epsilon, 0.508847139909587396L, 1e-18L);
    EXPECT_REAL_NEAR(alpha, 14.018303979323596048L, 1e-16L);
    const std::string out = console.output();
    EXPECT_NE(out.find("ε: "), std::string::npos);
    EXPECT_LT(out.find("ε: "), out.find("α: "));
}

// Each case spoils one attenuation and keeps the other usable, so either one alone must bring the
// refusal.
TEST(ComputeEpsilonAlpha, RefusesAttenuationsWithoutAFiniteNonZeroResult) {
    struct Case { Real amax, amin; };
    // ≤ 0, so small that 10^(a/10) − 1 is 0 in 80 bits, or beyond the range of the power.
    for (const Case c : {Case{0, 40}, Case{1, 0}, Case{-1, 40}, Case{1e-30L, 40}, Case{1, 1e-30L},
                         Case{1, 60000}, Case{60000, 40}}) {
        // A new console for each case, so the refusal found below belongs to that case.
        ScriptedConsole console("");
        // Nonzero start values make a write before the refusal visible.
        Real epsilon = 7, alpha = 9;
        EXPECT_FALSE(shell::computeEpsilonAlpha(c.amax, c.amin, epsilon, alpha)) << (double)c.amax;
        EXPECT_EQ(epsilon, 7);
        EXPECT_EQ(alpha, 9);
        EXPECT_NE(console.output().find("* Parâmetros inválidos *"), std::string::npos);
    }
}

// No characteristic function meets a stopband minimum at or below the passband
// maximum: asym-approx's O command ends there with the reason.
TEST(ComputeEpsilonAlpha, RefusesAnAminNotAboveAmax) {
    for (const auto& [amax, amin] : {std::pair<Real, Real>{1, 0.45L}, {3, 3}}) {
        ScriptedConsole console("");
        Real epsilon = 7, alpha = 9;
        EXPECT_FALSE(shell::computeEpsilonAlpha(amax, amin, epsilon, alpha));
        EXPECT_EQ(epsilon, 7);
        EXPECT_NE(console.output().find("* A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax) *"),
                  std::string::npos)
            << console.output();
    }
}

}  // namespace
