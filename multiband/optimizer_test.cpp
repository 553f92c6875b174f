#include "multiband/approximation.h"
#include "testing/multiband_designs.h"
#include "multiband/optimizer.h"
#include "multiband/results.h"

#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"
#include "multiband/profile.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(ReduceToSquare, EvenAndOddPolynomialsBecomePolynomialsInWSquared) {
    Polynomial even;  // 3w⁴ − 2w² + 5 → 3u² − 2u + 5
    even.degree = 4;
    even.a = {5, 0, -2, 0, 3};
    reduceToSquare(even);
    ASSERT_EQ(even.degree, 2);
    EXPECT_EQ(even.a[0], 5);
    EXPECT_EQ(even.a[1], -2);
    EXPECT_EQ(even.a[2], 3);

    Polynomial odd;  // w⁵ + 4w³ → (w³)(w² + 4) → u + 4
    odd.degree = 5;
    odd.a = {0, 0, 0, 4, 0, 1};
    reduceToSquare(odd);
    ASSERT_EQ(odd.degree, 1);
    EXPECT_EQ(odd.a[0], 4);
    EXPECT_EQ(odd.a[1], 1);
}

/// X/Y in a passband, α²·Y/X in a stopband.
Real bandFunction(const MultibandState& s, const Band& b, Real w) {
    const Real ratio = evaluatePolynomial(s.polyX, w) / evaluatePolynomial(s.polyY, w);
    return b.passBand ? ratio : s.alpha * s.alpha / ratio;
}

// After convergence every band with zeros takes its prescribed values at the
// extremum frequencies it found, and those lie in the band in increasing order.
TEST_F(Optimizer, ConvergedBandsTakeTheirTargetsAtTheirExtrema) {
    const designs::MultibandDesign designs[] = {designs::defaultBandpass(), designs::dualPassband(),
                                             designs::bandStop(), designs::bandStopWithOriginZero()};
    for (const auto& design : designs) {
        designs::applyDesign(state, design);
        state.kComputed = false;
        ASSERT_EQ(runOptimization(state), OptimizationOutcome::completed);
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
            for (int k = 1; k <= m + 1; ++k) {
                const Real w = b.extremumFreq[k];
                EXPECT_GE(w, lo) << "band " << i << " extremum " << k;
                if (k > 1) {
                    EXPECT_GT(w, b.extremumFreq[k - 1]);
                }
                const Real target = b.extremumValue[k];
                EXPECT_NEAR(bandFunction(state, b, w), target, 1e-9L * std::fabs(target))
                    << "band " << i << " extremum " << k << " at w = " << double(w);
            }
        }
    }
}

TEST_F(Optimizer, DefaultBandpassExtremaOfTheStopbandAreInside) {
    designs::applyDesign(state, designs::defaultBandpass());
    ASSERT_EQ(runOptimization(state), OptimizationOutcome::completed);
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
// over from the described start and meets every target; the result is held
// by its zeros.
TEST_F(Optimizer, SingularSystemHandsOverToTheProductForm) {
    designs::applyDesign(state, designs::defaultBandpass());
    toolboxSettings.pivotTolerance = 1e30L;
    EXPECT_EQ(runOptimization(state), OptimizationOutcome::completed);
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
        EXPECT_NEAR(bandFunction(state, state.band(2), w), state.band(2).extremumValue[k], 1e-15L) << "extremum " << k;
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
        EXPECT_EQ(runOptimization(state), OptimizationOutcome::completed) << double(c.tolerance);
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
    EXPECT_EQ(runOptimization(state), OptimizationOutcome::notConverged);
    EXPECT_EQ(state.lastOptimization.describedSteps, describedStepLimit);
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
    EXPECT_EQ(runOptimization(state), OptimizationOutcome::completed);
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
    EXPECT_EQ(optimizeBand(state, 2), BandStepOutcome::extremaMiscounted);
    EXPECT_TRUE(state.converged);
    EXPECT_NE(console.output().find("* Polinômio de extremos nulo na banda 2"), std::string::npos);
    EXPECT_EQ(state.band(2).factor.a, before.a);
}

// The step counter wraps at 16 bits: 0 steps a band until it settles.
TEST_F(Optimizer, ZeroIterationsPerBandStepsUntilSettled) {
    designs::applyDesign(state, designs::defaultBandpass());
    state.parameters.iterationsPerBand = 0;
    EXPECT_EQ(optimizeBand(state, 2), BandStepOutcome::finished);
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
    EXPECT_EQ(runOptimization(state), OptimizationOutcome::interrupted);
    const std::string out = console.output();
    EXPECT_NE(out.find("\r* Interrompido"), std::string::npos) << out;
    EXPECT_EQ(out.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_EQ(console.keysLeft(), 1u);
    EXPECT_FALSE(state.kComputed);
}

}  // namespace
}  // namespace multiband
