#include "multiband/factored_bands.h"

#include "common/approx/check/stationary_points.h"
#include "multiband/approximation.h"
#include "multiband/band_extrema.h"
#include "testing/multiband_designs.h"
#include "multiband/optimizer.h"
#include "multiband/profile.h"

#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"
#include "testing/real_near.h"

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
    /// The product form alone from the first approximation.
    FactoredBandsResult optimize(const designs::MultibandDesign& design, HeldBands& held) {
        designs::applyDesign(state, design);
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

// Held by its zeros, the first approximation expands to the coefficient
// form's factors (there built by 80-bit products).
TEST_F(FactoredBands, TheStartIsTheCoefficientFormsFirstApproximation) {
    for (const auto& design : {designs::defaultBandpass(), designs::bandStopWithOriginZero(), designs::dualPassband()}) {
        designs::applyDesign(state, design);
        MultibandState coefficients = state;
        storeHeldDesign(state, initialHeldBands(state).ratio);
        for (int i = 1; i <= state.bandCount; ++i) {
            const Polynomial& held = state.band(i).factor;
            const Polynomial& expected = coefficients.band(i).factor;
            ASSERT_EQ(held.degree, expected.degree) << "band " << i;
            for (int k = 0; k <= held.degree; ++k)
                EXPECT_REAL_NEAR(held.a[k], expected.a[k], 1e-18L * largest(expected)) << "band " << i << " a" << k;
        }
        EXPECT_EQ(state.polyX.degree, coefficients.polyX.degree);
        EXPECT_EQ(state.polyY.degree, coefficients.polyY.degree);
    }
}

// The two forms are two computations of one design: where the coefficient
// form's passes converge (to their 1E-11 test), the product form reaches the same
// extremum frequencies and the same function.
TEST_F(FactoredBands, ReachesTheDesignTheCoefficientFormConvergesTo) {
    for (const auto& design : {designs::defaultBandpass(), designs::dualPassband(), designs::bandStop()}) {
        designs::applyDesign(state, design);
        ASSERT_EQ(runOptimization(state), approx::DesignOutcome::met);
        ASSERT_FALSE(state.lastOptimization.productForm);
        const MultibandState coefficients = state;
        HeldBands held;
        ASSERT_EQ(optimize(design, held).end, FactoredBandsEnd::converged);
        storeHeldDesign(state, held.ratio);
        for (int i = 1; i <= state.bandCount; ++i) {
            for (int k = 1; k <= state.band(i).zeroCount() + 1; ++k)
                EXPECT_REAL_NEAR(state.band(i).extremumFreq[k], coefficients.band(i).extremumFreq[k], 1e-10L) << "band " << i;
        }
        for (Real w : {0.1L, 0.45L, 0.9L, 1.7L, 3.0L}) {
            const Real expected = evaluatePolynomial(coefficients.polyX, w) / evaluatePolynomial(coefficients.polyY, w);
            const Real found = evaluatePolynomial(state.polyX, w) / evaluatePolynomial(state.polyY, w);
            EXPECT_REAL_NEAR(found, expected, 1e-9L * std::fabs(expected)) << "w = " << double(w);
        }
    }
}

// The bandpasses the coefficient form never completes, by the product form
// alone: at their extrema found again from X and Y expanded on the wide real
// (their stationary points there, independently of the band steps' brackets,
// taken by the band rule), the extremum frequencies are the band steps' own
// within 2E-18 (4.3E-19 is the largest) and every target is met within 2E-18
// relative (3.8E-19); at the band steps' own extrema the slope of X/Y (from the
// zeros) vanishes to rounding.
TEST_F(FactoredBands, BandpassesMeetTheirTargetsAtTrueExtrema) {
    for (auto [m, s] : {std::pair{6, 4}, {6, 5}, {8, 4}, {8, 5}, {8, 6}}) {
        HeldBands held;
        const FactoredBandsResult result = optimize(designs::bandpass(m, s), held);
        ASSERT_EQ(result.end, FactoredBandsEnd::converged) << m << "+" << s << ": " << result.reason;
        const approx::FactoredRatio& r = held.ratio;
        const auto x = approx::preciseSide(r, true), y = approx::preciseSide(r, false);
        const auto stationary = approx::stationaryPoints(x, y);
        ASSERT_TRUE(stationary) << m << "+" << s;
        for (int a = 2; a <= 3; ++a) {
            const Band& band = state.band(a);
            const std::vector<numeric::PreciseReal> w = bandExtrema(bandFrame(state, a), *stationary);
            ASSERT_EQ(static_cast<int>(w.size()), band.zeroCount() + 1) << m << "+" << s << " band " << a;
            for (int k = 1; k <= band.zeroCount() + 1; ++k) {
                const std::string where = std::to_string(m) + "+" + std::to_string(s) + " band " + std::to_string(a) +
                                          " extremum " + std::to_string(k);
                EXPECT_LT(std::fabs(static_cast<Real>(w[k - 1]) - band.extremumFreq[k]), 2e-18L) << where;
                const numeric::PreciseReal ratio = evaluate(x, w[k - 1]) / evaluate(y, w[k - 1]);
                const numeric::PreciseReal alpha = state.alpha;
                const Real value = static_cast<Real>(band.passBand ? ratio : alpha * alpha / ratio);
                EXPECT_LT(std::fabs(value - band.extremumValue[k]), 2e-18L * std::fabs(band.extremumValue[k])) << where;
                const bool edge = (k == 1) || (a == 2 && k == band.zeroCount() + 1);
                if (edge) continue;
                // g = Σ ±1/(u − z) − 1/(2u) against the size of its terms.
                const approx::AnchoredPoint& u = held.extrema[a - 1][k - 1];
                Real size = 0.5L / u.value();
                for (const auto& g : r.groups)
                    for (const auto& z : g.zeros) size += 1 / std::fabs(difference(u, z));
                EXPECT_LT(std::fabs(approx::logDerivative(r, u).f), 1e-15L * size) << where;
            }
        }
    }
}

// Targets that do not alternate leave no interpolant with its zeros in the band.
TEST_F(FactoredBands, TargetsThatDoNotAlternateEndThePath) {
    designs::MultibandDesign design = designs::defaultBandpass();
    design.bands[1].values = {1, 1, -1};  // after the tied 1 at the lower edge
    HeldBands held;
    const FactoredBandsResult result = optimize(design, held);
    EXPECT_EQ(result.end, FactoredBandsEnd::failed);
    EXPECT_EQ(result.reason, "alvos que näo alternam em sinal");
    EXPECT_EQ(result.steps, 1);
}

}  // namespace
}  // namespace multiband
