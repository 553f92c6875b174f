// asym-approx where the classical alternation cannot go: its highest orders
// through the program, the closed-form elliptic designs across orders, a
// singular system, and the specifications that ran for ever without a keyboard.

#include "asym/optimization_command.h"
#include "asym/profile.h"
#include "common/approx/epsilon_alpha.h"
#include "common/approx/product/precise_characteristic.h"
#include "common/console/scripted_console.h"
#include "testing/elliptic_reference.h"
#include "testing/run_program.h"
#include "testing/toolbox.h"
#include "testing/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ReferenceReal = testing_support::Wide;
using testing_support::runProgram;
using testing_support::ScratchDir;

const std::string esc = "\x1b";
const std::string xHeading = "Raízes do polinômio X(w), freqüências dos zeros de atenuaçäo:";
const std::string yHeading = "Raízes do polinômio Yr(w), freqüências dos zeros de transmissäo:";

std::string number(Real x) { return std::to_string(static_cast<double>(x)); }

/// O with the filter's order, zeros and attenuations and the default targets, then X and Y.
std::string optimizeAndList(int n, int px, int py, Real amin, Real amax) {
    return "O" + std::to_string(n) + "\n" + std::to_string(px) + "\n" + std::to_string(py) + "\n" + number(amin) +
           "\n" + number(amax) + "\nCCXY";
}

/// The positive frequencies of a listing, ascending.
std::vector<Real> positive(const std::string& output, const std::string& heading) {
    std::vector<Real> w;
    for (const auto& r : testing_support::listedRoots(output, heading, 'w')) {
        EXPECT_EQ(r.im, 0);
        if (r.re > 0) w.push_back(r.re);
    }
    std::sort(w.begin(), w.end());
    return w;
}

/// The listed zeros of X(w) and Yr(w) against the closed form, to the 18th decimal printed.
void expectEllipticListings(const std::string& output, int n, int px, int py, Real amax, Real amin) {
    const Real alpha = approx::epsilonAlpha(amax, amin, approx::DecibelExponent::timesOneTenth)->alpha;
    const auto ref = testing_support::ellipticReference(n, px, py, alpha);
    ASSERT_TRUE(ref);
    std::vector<ReferenceReal> xw, yw;
    for (const ReferenceReal& u : ref->xZeros) xw.push_back(sqrt(u));
    for (const ReferenceReal& u : ref->yZeros) yw.push_back(1 / sqrt(u));
    std::sort(yw.begin(), yw.end());
    const auto x = positive(output, xHeading), y = positive(output, yHeading);
    ASSERT_EQ(x.size(), xw.size()) << n;
    ASSERT_EQ(y.size(), yw.size()) << n;
    for (std::size_t i = 0; i < xw.size(); ++i) EXPECT_LT(abs(ReferenceReal(x[i]) - xw[i]), 2e-18) << n << " X " << i;
    for (std::size_t i = 0; i < yw.size(); ++i) EXPECT_LT(abs(ReferenceReal(y[i]) - yw[i]) / yw[i], 2e-18) << n << " Y " << i;
}

// The highest orders the program accepts, odd (one zero at the origin on each
// side) and even (none in X, two in Y), at the specifications that converge
// slowest; and order 15 at 60 dB / 1 dB, which the classical alternation
// ended with "Otimizaçäo completa" on an unchanged polynomial after a singular
// system. The closed form carries them (the coefficient form, started from
// it, ends at its noise floor; no product form is needed); X and Y list the
// closed form's zeros.
TEST(AsymReach, HighestOrdersThroughTheProgram) {
    struct Case {
        int n, px, py;
        Real amax, amin;
    };
    for (const Case c : {Case{21, 1, 1, 3, 20}, Case{20, 0, 2, 3, 20}, Case{15, 1, 1, 1, 60}}) {
        ScratchDir dir;
        const auto run = runProgram("asym-approx", optimizeAndList(c.n, c.px, c.py, c.amin, c.amax) + esc,
                                    {{}, {}, dir.path(), 60});
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_EQ(run.output.find("Continuando pela forma fatorada"), std::string::npos) << c.n;
        EXPECT_NE(run.output.find("Otimizaçäo completa"), std::string::npos) << c.n;
        EXPECT_EQ(run.output.find("Problemas de convergência"), std::string::npos) << "no dialog";
        expectEllipticListings(run.output, c.n, c.px, c.py, c.amax, c.amin);
    }
}

// A singular system (here every one, with a pivot tolerance of 1E10) no
// longer leaves a side unchanged for the alternation to settle on: from the
// closed form (equiripple targets) the closed form stands; with a transitional
// target (X's first 0.8) the product form goes on and meets the targets.
TEST(AsymReach, ASingularSystemGoesOnInTheClosedOrTheProductForm) {
    ScratchDir dir;
    const std::string singularSystems = "T\n\n\n\n\n1e10\n\n\n\n\n\n";
    const auto run = runProgram("asym-approx", singularSystems + optimizeAndList(5, 1, 1, 40, 1) + esc,
                                {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const size_t singular = run.output.find("Sistema de equaçöes singular");
    ASSERT_NE(singular, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Continuando pela forma fatorada", singular), std::string::npos);
    EXPECT_NE(run.output.find("Otimizaçäo completa", singular), std::string::npos);
    expectEllipticListings(run.output, 5, 1, 1, 1, 40);

    const auto transitional = runProgram("asym-approx", singularSystems + "O5\n1\n1\n40\n1\nF\n0.8\nCC" + esc,
                                         {{}, {}, dir.path(), 60});
    ASSERT_EQ(transitional.exitStatus, 0) << transitional.output;
    const size_t again = transitional.output.find("Sistema de equaçöes singular");
    ASSERT_NE(again, std::string::npos) << transitional.output;
    EXPECT_NE(transitional.output.find("Continuando pela forma fatorada", again), std::string::npos);
    EXPECT_NE(transitional.output.find("Otimizaçäo completa", again), std::string::npos) << transitional.output;
}

// Piped, with every dialog answered by Enter: order 11 at 40 dB / 1 dB wrote
// 224 MB of progress in 20 s and never ended; a target of the wrong sign
// never settles. Both end now, the second as a result that did not converge,
// which K refuses.
TEST(AsymReach, PipedSessionsEnd) {
    ScratchDir dir;
    const auto order11 = runProgram("asym-approx", "O11\n\n\n40\n1\nCC" + std::string(300, '\n') + esc, {{}, {}, dir.path(), 60});
    ASSERT_EQ(order11.exitStatus, 0);
    EXPECT_NE(order11.output.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_LT(order11.output.size(), 1000000u);

    const auto wrongSign = runProgram("asym-approx", "O3\n\n\n\n\nF1\n0.5\nCCK" + esc, {{}, {}, dir.path(), 60});
    ASSERT_EQ(wrongSign.exitStatus, 0);
    EXPECT_EQ(wrongSign.output.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_EQ(testing_support::count(wrongSign.output, "* Otimizaçäo näo convergiu"), 2) << "the O command and K";
    EXPECT_EQ(wrongSign.output.find("Polinômio P(s)"), std::string::npos);
}

class AsymClosedForm : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program{asym::toolboxProfile()};
    ScriptedConsole console{""};
};

// Every order from 3 to 21 against the elliptic reference, at the mildest and
// the sharpest ripple-to-floor ratios of the reach grid: the design is the
// closed form, held by its zeros: its zeros within 3.5E-19 relative, its
// extremum frequencies within 9.5E-20 of the reference (5E-18 asked). The classical alternation's
// 1E-12 settle test left zeros up to 6.6E-12 relative and extremum
// frequencies up to 3.3E-12 off.
TEST_F(AsymClosedForm, EveryOrderMeetsTheEllipticDesign) {
    for (int n = 3; n <= 21; ++n) {
        const int px = n % 2, py = n % 2 ? 1 : 2;
        for (const auto& [amax, amin] : {std::pair<Real, Real>{0.1L, 100}, std::pair<Real, Real>{3, 20}}) {
            asym::AsymState state;
            state.order = static_cast<std::int16_t>(n);
            state.originZeros = static_cast<std::int16_t>(px);
            state.infinityZeros = static_cast<std::int16_t>(py);
            const auto ea = approx::epsilonAlpha(amax, amin, approx::DecibelExponent::timesOneTenth);
            state.epsilon = ea->epsilon;
            state.alpha = ea->alpha;
            ASSERT_TRUE(asym::initializeSide(state, asym::Side::x));
            ASSERT_TRUE(asym::initializeSide(state, asym::Side::y));
            const asym::OptimizationOutcome r = asym::alternateHalfSteps(state, [] { return false; });
            const std::string where = std::to_string(n) + " at " + std::to_string(static_cast<double>(amin));
            ASSERT_TRUE(r.met()) << where;
            const auto ref = testing_support::ellipticReference(n, px, py, state.alpha);
            ASSERT_TRUE(state.result.held) << where;
            const double frequencyTolerance = 5e-18;
            const auto expectFrequencies = [&](const approx::ExtremumArray& got, const std::vector<ReferenceReal>& expected) {
                std::vector<ReferenceReal> w;
                for (std::size_t k = 1; k <= expected.size(); ++k) w.push_back(ReferenceReal(got[k]));
                std::sort(w.begin(), w.end());
                for (std::size_t k = 0; k < w.size(); ++k)
                    EXPECT_LT(abs(w[k] - expected[k]), frequencyTolerance) << where << " extremum " << k;
            };
            expectFrequencies(state.xExtremumFreq, ref->xExtrema);
            expectFrequencies(state.yExtremumFreq, ref->yExtrema);
            for (const auto& [side, expected] : {std::pair{&state.result.held->design.x, &ref->xZeros},
                                                 std::pair{&state.result.held->design.y, &ref->yZeros}}) {
                ASSERT_EQ(side->zeros.size(), expected->size()) << where;
                for (std::size_t i = 0; i < expected->size(); ++i) {
                    const ReferenceReal zero(approx::preciseValue(side->zeros[i]));
                    EXPECT_LT(abs(zero - (*expected)[i]) / (*expected)[i], 5e-18) << where << " zero " << i;
                }
            }
        }
    }
}

}  // namespace
