/*
 * Optimizes the default bandpass, has the K command print F(s) and P(s), and parses the printed
 * text back into coefficients. The magnitude of the parsed quotient at six points of the imaginary
 * axis must then agree with epsilon times the ratio of polyX and polyY in the state. The listing's
 * number format takes part in the check, so the display settings are widened before the command
 * runs.
 */
#include "multiband/approximation.h"
#include "testing/multiband_designs.h"
#include "multiband/optimizer.h"
#include "multiband/results.h"

#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"
#include "multiband/profile.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace multiband {
namespace {

/// The coefficients and the constant of the listing that follows `title`.
std::vector<long double> listedPolynomial(const std::string& out, const std::string& title, long double& cte) {
    std::vector<long double> a;
    auto pos = out.find(title);
    const auto end = out.find("Cte:", pos);
    // Bounded by the first "Cte:" after the title, so the F(s) listing does not take in the
    // coefficients of P(s).
    for (pos = out.find("a(", pos); pos < end; pos = out.find("a(", pos + 1))
        a.push_back(std::stold(out.substr(out.find("):", pos) + 2)));
    cte = std::stold(out.substr(end + 4));
    return a;
}

std::complex<long double> atJw(const std::vector<long double>& a, long double cte, long double w) {
    std::complex<long double> s(0, w), sum = 0;
    // Horner's rule from the highest power down, a[i] belonging to s^i: {2, 3, 1} at s = j gives
    // (j + 3)j + 2 = 1 + 3j.
    for (size_t i = a.size(); i-- > 0;) sum = sum * s + a[i];
    return cte * sum;
}

// K(s) = F(s)/P(s) = ε·X(s/j)/Y(s/j): on the jw axis |F/P| = ε·|X(w)/Y(w)|.
TEST(GenerateK, FOverPIsEpsilonTimesXOverYOnTheImaginaryAxis) {
    consoleInit();
    installToolboxProfile(toolboxProfile());
    setToolboxDefaults();
    ScriptedConsole console("\n\n");  // Enter at both offers to save
    MultibandState state;
    designs::applyDesign(state, designs::defaultBandpass());
    state.parameters.showSteps = false;
    ASSERT_EQ(runOptimization(state), approx::DesignOutcome::met);
    // Drops what the optimization printed, so the titles searched below come from the K command
    // alone.
    console.clearOutput();
    // 24 decimals, so that the parsed coefficients keep the 80-bit precision.
    toolboxSettings.realWidth = 40;
    toolboxSettings.realDecimals = 24;
    generateKCommand(state);
    const std::string out = console.output();
    long double fCte = 0, pCte = 0;
    const auto f = listedPolynomial(out, "F(s):", fCte);
    const auto p = listedPolynomial(out, "P(s):", pCte);
    // Seven and six coefficients mean degrees 6 and 5. Both leading ones are 1, so the scale of
    // the quotient sits in P's constant.
    ASSERT_EQ(f.size(), 7u);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(f.back(), 1);
    EXPECT_EQ(fCte, 1);
    EXPECT_EQ(p.back(), 1);
    EXPECT_GT(pCte, 0);
    for (long double w : {0.05L, 0.3L, 0.7L, 1.0L, 2.0L, 5.0L}) {
        const long double expected = state.epsilon * std::fabs(evaluatePolynomial(state.polyX, w) /
                                                                evaluatePolynomial(state.polyY, w));
        // The tolerance is relative to the expected value, so small and large magnitudes are held
        // to the same number of digits.
        EXPECT_REAL_NEAR(std::abs(atJw(f, fCte, w) / atJw(p, pCte, w)), expected, 1e-15L * expected) << "w = " << double(w);
    }
    // The registers hold K(jw) again for the plot.
    EXPECT_EQ(regX.a, state.polyX.a);
    EXPECT_EQ(regY.a, state.polyY.a);
}

}  // namespace
}  // namespace multiband
