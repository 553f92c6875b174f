#include "multiband/factored_bands.h"

#include "multiband/approximation.h"
#include "multiband/examples.h"
#include "multiband/optimizer.h"
#include "multiband/profile.h"

#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace multiband {
namespace {

class FactoredBands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        consoleInit();
        installToolboxProfile(toolboxProfile());
    }
    void SetUp() override {
        setToolboxDefaults();
        state.parameters.showSteps = false;
    }
    /// The product form alone from the described start.
    FactoredBandsResult optimize(const examples::MultibandDesign& design, HeldBands& held) {
        examples::applyDesign(state, design);
        held = initialHeldBands(state);
        return optimizeBandsFactored(state, held, factoredStepLimit);
    }
    ScriptedConsole console{""};
    MultibandState state;
};

/// The largest coefficient's size, for relative comparisons.
Real largest(const Polynomial& p) {
    Real m = 0;
    for (int i = 0; i <= p.degree; ++i) m = std::max(m, std::fabs(p.a[i]));
    return m;
}

// Held by its zeros, the described first approximation expands to the
// described factors (there built by 80-bit products).
TEST_F(FactoredBands, TheStartIsTheDescribedFirstApproximation) {
    for (const auto& design : {examples::defaultBandpass(), examples::bandStopWithOriginZero(), examples::dualPassband()}) {
        examples::applyDesign(state, design);
        MultibandState described = state;
        storeHeldDesign(state, initialHeldBands(state).ratio);
        for (int i = 1; i <= state.bandCount; ++i) {
            const Polynomial& held = state.band(i).factor;
            const Polynomial& expected = described.band(i).factor;
            ASSERT_EQ(held.degree, expected.degree) << "band " << i;
            for (int k = 0; k <= held.degree; ++k)
                EXPECT_NEAR(held.a[k], expected.a[k], 1e-18L * largest(expected)) << "band " << i << " a" << k;
        }
        EXPECT_EQ(state.polyX.degree, described.polyX.degree);
        EXPECT_EQ(state.polyY.degree, described.polyY.degree);
    }
}

// The two forms are two computations of one design: where the described
// passes converge (to their 1E-11 test), the product form reaches the same
// extremum frequencies and the same function.
TEST_F(FactoredBands, ReachesTheDesignTheDescribedPassesConvergeTo) {
    for (const auto& design : {examples::defaultBandpass(), examples::dualPassband(), examples::bandStop()}) {
        examples::applyDesign(state, design);
        ASSERT_EQ(runOptimization(state), OptimizationOutcome::completed);
        ASSERT_FALSE(state.lastOptimization.productForm);
        const MultibandState described = state;
        HeldBands held;
        ASSERT_EQ(optimize(design, held).end, FactoredBandsEnd::converged);
        storeHeldDesign(state, held.ratio);
        for (int i = 1; i <= state.bandCount; ++i) {
            for (int k = 1; k <= state.band(i).zeroCount() + 1; ++k)
                EXPECT_NEAR(state.band(i).extremumFreq[k], described.band(i).extremumFreq[k], 1e-10L) << "band " << i;
        }
        for (Real w : {0.1L, 0.45L, 0.9L, 1.7L, 3.0L}) {
            const Real expected = evaluatePolynomial(described.polyX, w) / evaluatePolynomial(described.polyY, w);
            const Real found = evaluatePolynomial(state.polyX, w) / evaluatePolynomial(state.polyY, w);
            EXPECT_NEAR(found, expected, 1e-9L * std::fabs(expected)) << "w = " << double(w);
        }
    }
}

// The bandpasses the coefficient form never completes: every extremum the
// product form found is a true extremum of X/Y (its slope, from the zeros,
// vanishes to rounding) and takes its target there.
TEST_F(FactoredBands, BandpassesMeetTheirTargetsAtTrueExtrema) {
    for (auto [m, s] : {std::pair{6, 4}, {6, 5}, {8, 4}, {8, 5}, {8, 6}}) {
        HeldBands held;
        const FactoredBandsResult result = optimize(examples::bandpass(m, s), held);
        ASSERT_EQ(result.end, FactoredBandsEnd::converged) << m << "+" << s << ": " << result.reason;
        const approx::FactoredRatio& r = held.ratio;
        for (int a = 2; a <= 3; ++a) {
            const Band& band = state.band(a);
            for (int k = 1; k <= band.zeroCount() + 1; ++k) {
                const approx::AnchoredPoint& u = held.extrema[a - 1][k - 1];
                const Real w = band.extremumFreq[k];
                const Real ratio = approx::sideValue(r, true, w, u) / approx::sideValue(r, false, w, u);
                const Real value = band.passBand ? ratio : state.alpha * state.alpha / ratio;
                EXPECT_NEAR(value, band.extremumValue[k], 1e-15L * std::fabs(band.extremumValue[k]))
                    << m << "+" << s << " band " << a << " extremum " << k;
                const bool edge = (k == 1) || (a == 2 && k == band.zeroCount() + 1);
                if (edge) continue;
                // g = Σ ±1/(u − z) − 1/(2u) against the size of its terms.
                Real size = 0.5L / u.value();
                for (const auto& g : r.groups)
                    for (const auto& z : g.zeros) size += 1 / std::fabs(difference(u, z));
                EXPECT_LT(std::fabs(approx::logDerivative(r, u).f), 1e-15L * size)
                    << m << "+" << s << " band " << a << " extremum " << k;
            }
        }
    }
}

// Targets that do not alternate leave no interpolant with its zeros in the band.
TEST_F(FactoredBands, TargetsThatDoNotAlternateEndThePath) {
    examples::MultibandDesign design = examples::defaultBandpass();
    design.bands[1].values = {1, 1, -1};  // after the tied 1 at the lower edge
    HeldBands held;
    const FactoredBandsResult result = optimize(design, held);
    EXPECT_EQ(result.end, FactoredBandsEnd::failed);
    EXPECT_EQ(result.reason, "alvos que näo alternam em sinal");
    EXPECT_EQ(result.steps, 1);
}

}  // namespace
}  // namespace multiband
