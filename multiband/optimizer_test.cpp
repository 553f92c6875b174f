#include "multiband/approximation.h"
#include "testing/multiband_designs.h"
#include "multiband/optimizer.h"
#include "multiband/results.h"

#include "common/approx/epsilon_alpha.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"
#include "multiband/profile.h"
#include "testing/independent_extrema.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace multiband {
namespace {

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

class Optimizer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        consoleInit();
        installToolboxProfile(toolboxProfile());
    }
    void SetUp() override {
        setToolboxDefaults();
        state.parameters.showSteps = false;
    }
    ScriptedConsole console{""};  // the progress lines go to memory
    MultibandState state;
};

/// X/Y in a passband, α²·Y/X in a stopband.
Real bandFunction(const MultibandState& s, const Band& b, Real w) {
    const Real ratio = evaluatePolynomial(s.polyX, w) / evaluatePolynomial(s.polyY, w);
    return b.passBand ? ratio : s.alpha * s.alpha / ratio;
}

// After convergence every band with zeros takes its prescribed values at its
// edges and at its extrema inside, found again from X and Y by their own
// search; the frequencies the band steps found lie in the band in increasing
// order and are those extrema.
TEST_F(Optimizer, ConvergedBandsTakeTheirTargetsAtTheirExtrema) {
    const designs::MultibandDesign designs[] = {designs::defaultBandpass(), designs::dualPassband(),
                                             designs::bandStop(), designs::bandStopWithOriginZero()};
    for (const auto& design : designs) {
        designs::applyDesign(state, design);
        state.kComputed = false;
        ASSERT_EQ(runOptimization(state), approx::DesignOutcome::met);
        EXPECT_TRUE(state.kComputed);
        for (int i = 1; i <= state.bandCount; ++i) {
            const Band& b = state.band(i);
            const int m = b.zeroCount();
            if (m == 0) {
                EXPECT_EQ(b.extremumFreq[1], 0) << "band " << i << " without zeros is never stepped";
                continue;
            }
            const Real lo = lowerEdge(state, i);
            // Band 1 starts at w = 0 unless a zero at the origin makes it an end of X/Y.
            if (i == 1 && state.originZeros == 0 && state.originTransmissionZeros == 0) {
                EXPECT_EQ(b.extremumFreq[1], 0);
            } else if (i == 1) {
                EXPECT_GT(b.extremumFreq[1], 0);
            } else {
                EXPECT_EQ(b.extremumFreq[1], lo) << "band " << i << " starts at its lower edge";
            }
            for (int k = 2; k <= m + 1; ++k) EXPECT_GT(b.extremumFreq[k], b.extremumFreq[k - 1]);
            // The edges (and w = 0) are prescribed points; the others are found.
            const bool lastBand = i == state.bandCount;
            const int firstInside = b.extremumFreq[1] == lo ? 2 : 1;
            const int lastInside = lastBand ? m + 1 : m;
            const Real hi = lastBand ? 4 * b.extremumFreq[m + 1] : b.upperEdge;
            const auto inside = testing_support::stationaryPoints(state.polyX, state.polyY, lo, hi);
            ASSERT_EQ(static_cast<int>(inside.size()), lastInside - firstInside + 1) << "band " << i;
            for (int k = 1; k <= m + 1; ++k) {
                const bool found = k >= firstInside && k <= lastInside;
                const Real w = found ? static_cast<Real>(inside[k - firstInside]) : b.extremumFreq[k];
                if (found) {
                    EXPECT_REAL_NEAR(b.extremumFreq[k], w, 1e-9L * w) << "band " << i << " extremum " << k;
                }
                const Real target = b.extremumValue[k];
                EXPECT_REAL_NEAR(bandFunction(state, b, w), target, 1e-9L * std::fabs(target))
                    << "band " << i << " extremum " << k << " at w = " << double(w);
            }
        }
    }
}

/// A Cauer lowpass of order n as two bands: the passband up to the closed
/// form's edge wp (its extrema ±1, +1 at the edge), the stopband above (α² at
/// its lower edge, then −1, +1, … for α²·Y/X); odd n with a zero of X at the
/// origin, even n with none and two transmission zeros at infinity.
void specifyCauerLowpass(MultibandState& state, int n, Real alpha, Real wp) {
    state.bandCount = 2;
    state.originZeros = static_cast<std::int16_t>(n % 2);
    state.originTransmissionZeros = 0;
    state.alpha = alpha;
    Band& pass = state.band(1);
    Band& stop = state.band(2);
    pass.passBand = true;
    stop.passBand = false;
    pass.upperEdge = wp;
    stop.upperEdge = 4 * wp;
    const int passZeros = n / 2;
    const int stopZeros = (n - 1) / 2;
    pass.factor.degree = static_cast<std::int16_t>(2 * passZeros);
    stop.factor.degree = static_cast<std::int16_t>(2 * stopZeros);
    for (int k = 1; k <= passZeros + 1; ++k) pass.extremumValue[k] = (passZeros + 1 - k) % 2 == 0 ? 1 : -1;
    stop.extremumValue[1] = alpha * alpha / pass.extremumValue[passZeros + 1];
    for (int k = 2; k <= stopZeros + 1; ++k) stop.extremumValue[k] = k % 2 == 0 ? -1 : 1;
    initialBandFactors(state);
}

// The band steps alone (no product form behind them) reach the closed-form
// Cauer lowpass: at the extrema of X/Y found again from the result by their
// own search, the frequencies are the elliptic design's (the stopband's at the
// mirror images of its mirrored extrema) and the values the targets.
TEST_F(Optimizer, BandStepsReachTheEllipticLowpass) {
    using testing_support::Wide;
    for (const int n : {3, 5, 6, 7}) {
        const Real alpha = approx::epsilonAlpha(0.5L, 50, approx::DecibelExponent::timesOneTenth)->alpha;
        const auto reference = testing_support::ellipticReference(n, n % 2, n % 2 == 0 ? 2 : 1, alpha);
        ASSERT_TRUE(reference) << n;
        const Real wp = static_cast<Real>(reference->passbandEdge);
        specifyCauerLowpass(state, n, alpha, wp);
        int passes = 0;
        do {
            state.converged = true;
            for (int i = 1; i <= state.bandCount; ++i) ASSERT_EQ(optimizeBand(state, i), approx::HalfStepEnd::completed) << n;
        } while (!state.converged && ++passes < 1000);
        ASSERT_TRUE(state.converged) << n;

        std::vector<Wide> passExtrema, stopExtrema;
        for (const Wide& w : reference->xExtrema) {
            if (w > 0) passExtrema.push_back(w);
        }
        for (const Wide& w : reference->yExtrema) stopExtrema.insert(stopExtrema.begin(), 1 / w);
        const auto passFound = testing_support::stationaryPoints(state.polyX, state.polyY, 0, wp);
        const auto stopFound = testing_support::stationaryPoints(state.polyX, state.polyY, wp,
                                                                 static_cast<Real>(2 * stopExtrema.back()));
        ASSERT_EQ(passFound.size(), passExtrema.size()) << n;
        ASSERT_EQ(stopFound.size(), stopExtrema.size()) << n;
        const int firstInterior = state.band(1).zeroCount() + 1 - static_cast<int>(passFound.size());
        for (std::size_t k = 0; k < passFound.size(); ++k) {
            EXPECT_LT(abs(passFound[k] - passExtrema[k]), 1e-10) << n << " passband extremum " << k;
            const Real value = static_cast<Real>(testing_support::ratioAt(state.polyX, state.polyY, passFound[k]));
            EXPECT_REAL_NEAR(value, state.band(1).extremumValue[firstInterior + static_cast<int>(k)], 1e-9L)
                << n << " passband extremum " << k;
        }
        for (std::size_t k = 0; k < stopFound.size(); ++k) {
            EXPECT_LT(abs(stopFound[k] - stopExtrema[k]) / stopExtrema[k], 1e-10) << n << " stopband extremum " << k;
            const Real value = static_cast<Real>(Wide(alpha) * Wide(alpha) /
                                                 testing_support::ratioAt(state.polyX, state.polyY, stopFound[k]));
            EXPECT_REAL_NEAR(value, state.band(2).extremumValue[2 + static_cast<int>(k)], 1e-9L)
                << n << " stopband extremum " << k;
        }
    }
}

// The band steps stop at their settle test, the Cauer lowpass's extrema
// within about 1E-10 (the test above); the polish takes its zeros from there
// to the floor of 80 bits (within 1.1E-19 relative, 1E-17 asked), and the
// result is held by its zeros.
TEST_F(Optimizer, TheClassicalResultIsPolishedToTheFloor) {
    using testing_support::Wide;
    for (const int n : {5, 7}) {
        const Real alpha = approx::epsilonAlpha(0.5L, 50, approx::DecibelExponent::timesOneTenth)->alpha;
        const auto reference = testing_support::ellipticReference(n, n % 2, n % 2 == 0 ? 2 : 1, alpha);
        ASSERT_TRUE(reference) << n;
        specifyCauerLowpass(state, n, alpha, static_cast<Real>(reference->passbandEdge));
        ASSERT_EQ(runOptimization(state), approx::DesignOutcome::met) << n;
        ASSERT_TRUE(state.heldDesign) << n;
        std::vector<Wide> stopZeros;
        for (const Wide& b : reference->yZeros) stopZeros.insert(stopZeros.begin(), 1 / b);
        const std::vector<Wide>* exact[] = {&reference->xZeros, &stopZeros};
        for (int g = 0; g < 2; ++g) {
            const auto& zeros = state.heldDesign->groups[g].zeros;
            ASSERT_EQ(zeros.size(), exact[g]->size()) << n;
            for (std::size_t i = 0; i < zeros.size(); ++i) {
                const Wide z = Wide(zeros[i].anchor) + Wide(zeros[i].offset), e = (*exact[g])[i];
                EXPECT_LT(abs(z - e) / e, 1e-17) << n << " band " << g + 1 << " zero " << i;
            }
        }
    }
}

TEST_F(Optimizer, DefaultBandpassExtremaOfTheStopbandAreInside) {
    designs::applyDesign(state, designs::defaultBandpass());
    ASSERT_EQ(runOptimization(state), approx::DesignOutcome::met);
    const Band& pass = state.band(2);
    EXPECT_EQ(pass.extremumFreq[1], 0.2L);
    EXPECT_EQ(pass.extremumFreq[4], 1.0L);
    const Band& stop = state.band(3);
    EXPECT_EQ(stop.extremumFreq[1], 1.0L);
    EXPECT_GT(stop.extremumFreq[3], stop.extremumFreq[2]);
    // X has one degree more than Y: one transmission zero at infinity.
    EXPECT_EQ(state.polyX.degree, 6);
    EXPECT_EQ(state.polyY.degree, 5);
}

// A huge pivot threshold makes every system singular: the product form takes
// over from the classical start and meets every target; the result is held
// by its zeros.
TEST_F(Optimizer, SingularSystemHandsOverToTheProductForm) {
    designs::applyDesign(state, designs::defaultBandpass());
    toolboxSettings.pivotTolerance = 1e30L;
    EXPECT_EQ(runOptimization(state), approx::DesignOutcome::met);
    const std::string out = console.output();
    const auto singular = out.find("* Sistema de equaçöes singular *");
    ASSERT_NE(singular, std::string::npos) << out;
    EXPECT_LT(singular, out.find("* Continuando pela forma fatorada"));
    EXPECT_EQ(out.find("Interrompido"), std::string::npos);
    EXPECT_TRUE(state.kComputed);
    EXPECT_TRUE(state.resultConverged);
    ASSERT_TRUE(state.heldDesign.has_value());
    EXPECT_TRUE(state.lastOptimization.productForm);
    for (int k = 1; k <= 4; ++k) {
        const Real w = state.band(2).extremumFreq[k];
        EXPECT_REAL_NEAR(bandFunction(state, state.band(2), w), state.band(2).extremumValue[k], 1e-15L) << "extremum " << k;
    }
}

// The root finder's coarser retries are bounded: from a tolerance of 0 or
// less ten times is no coarser and none is made; from one the 80-bit iteration
// cannot reach, ten (up to 1E10 times) before it gives up. The product form
// then takes over and completes.
TEST_F(Optimizer, RootToleranceThatCannotBeReachedHandsOverToTheProductForm) {
    struct Case {
        Real tolerance;
        int retries;
    };
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1e-30L, 10}}) {
        console.clearOutput();
        designs::applyDesign(state, designs::defaultBandpass());
        toolboxSettings.rootTolerance = c.tolerance;
        EXPECT_EQ(runOptimization(state), approx::DesignOutcome::met) << double(c.tolerance);
        const std::string out = console.output();
        EXPECT_EQ(count(out, "Problemas de convergência."), c.retries + 1) << out;
        EXPECT_EQ(count(out, "Tolerancia reduzida para"), c.retries);
        EXPECT_EQ(count(out, "* Continuando pela forma fatorada"), 1);
        EXPECT_TRUE(state.lastOptimization.productForm);
    }
}

// Passes that never settle (a negative optimization tolerance here) end at the
// step limit of each form: the result is kept for L and G, K refuses it.
TEST_F(Optimizer, PassesThatNeverSettleEndAtTheStepLimits) {
    designs::applyDesign(state, designs::defaultBandpass());
    state.parameters.optimizationTolerance = -1;
    EXPECT_EQ(runOptimization(state), approx::DesignOutcome::missed);
    EXPECT_EQ(state.lastOptimization.classicalSteps, classicalStepLimit);
    EXPECT_EQ(state.lastOptimization.factoredSteps, factoredStepLimit);
    const std::string out = console.output();
    const auto limit = out.find("\n* Forma fatorada: sem convergência\n* Otimizaçäo näo convergiu\n");
    EXPECT_NE(limit, std::string::npos) << out.substr(out.size() - 300);
    EXPECT_TRUE(state.kComputed);
    EXPECT_FALSE(state.resultConverged);
    EXPECT_FALSE(state.heldDesign.has_value());
    console.clearOutput();
    generateKCommand(state);
    EXPECT_EQ(console.output(), "* Otimizaçäo näo convergiu\n");
    console.addKeys("\n\n\n");
    listFactorsCommand(state);
    EXPECT_NE(console.output().find("Fatores do numerador de K(jw)/e:"), std::string::npos);
}

// With 0 steps a band each band is stepped until it settles, and the passes
// end when the last one has: the earlier bands then miss their targets, which
// the product form (settled in every band of one pass) meets.
TEST_F(Optimizer, ASettledResultThatMissesItsTargetsGoesOnInTheProductForm) {
    designs::applyDesign(state, designs::defaultBandpass());
    state.parameters.iterationsPerBand = 0;
    EXPECT_EQ(runOptimization(state), approx::DesignOutcome::met);
    EXPECT_EQ(count(console.output(), "* Continuando pela forma fatorada"), 1);
    EXPECT_TRUE(state.heldDesign.has_value());
}

// X and Y proportional: X/Y is constant and has no extremum polynomial.
TEST_F(Optimizer, ZeroExtremumPolynomialEndsTheBandStep) {
    designs::applyDesign(state, designs::defaultBandpass());
    state.originTransmissionZeros = 0;
    state.band(3).factor = state.band(2).factor;
    buildXY(state);
    const Polynomial before = state.band(2).factor;
    state.converged = false;
    EXPECT_EQ(optimizeBand(state, 2), approx::HalfStepEnd::miscounted);
    EXPECT_TRUE(state.converged);
    EXPECT_NE(console.output().find("* Polinômio de extremos nulo na banda 2"), std::string::npos);
    EXPECT_EQ(state.band(2).factor.a, before.a);
}

// The step counter wraps at 16 bits: 0 steps a band until it settles.
TEST_F(Optimizer, ZeroIterationsPerBandStepsUntilSettled) {
    designs::applyDesign(state, designs::defaultBandpass());
    state.parameters.iterationsPerBand = 0;
    EXPECT_EQ(optimizeBand(state, 2), approx::HalfStepEnd::completed);
    EXPECT_TRUE(state.converged);
}

// At a terminal a key typed ahead stops the passes after the steps of the
// pass. Unlike "[*] Otimizaçäo completa", "[*] Interrompido" gets no line end
// before it: it starts where the last error line's carriage return left the
// cursor. The key stays for the menu.
TEST(OptimizerAtATerminal, AKeyWaitingInterruptsAtTheStartOfTheErrorLine) {
    consoleInit();
    installToolboxProfile(toolboxProfile());
    setToolboxDefaults();
    ScriptedConsoleOptions options;
    options.terminalInput = true;
    ScriptedConsole console("K", options);
    MultibandState state;
    state.parameters.showSteps = false;
    designs::applyDesign(state, designs::defaultBandpass());
    EXPECT_EQ(runOptimization(state), approx::DesignOutcome::interrupted);
    const std::string out = console.output();
    EXPECT_NE(out.find("\r* Interrompido"), std::string::npos) << out;
    EXPECT_EQ(out.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_EQ(console.keysLeft(), 1u);
    EXPECT_FALSE(state.kComputed);
}

}  // namespace
}  // namespace multiband
