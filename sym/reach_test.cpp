// sym-approx where the classical iteration cannot go: its highest orders
// through the program, the closed-form elliptic designs across orders, and a
// design after a raised root-finder tolerance as exact as in a fresh session.

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/product/precise_characteristic.h"
#include "common/console/scripted_console.h"
#include "sym/optimize_symmetric.h"
#include "sym/profile.h"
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
using testing_support::readFile;
using testing_support::runProgram;
using testing_support::ScratchDir;

const std::string esc = "\x1b";
const std::string rootsHeading = "Raízes de Q(w), freqüências dos zeros de atenuaçäo:";

Real alphaOf(Real amax, Real amin) {
    return approx::epsilonAlpha(amax, amin, approx::DecibelExponent::timesOneTenth)->alpha;
}

/// O with the filter's order, zeros and attenuations and its default targets (and no
/// modified approximation).
std::string optimize(int n, int m, Real amin, Real amax) {
    std::string keys = "O" + std::to_string(n) + "\n" + std::to_string(m) + "\n" +
                       std::to_string(static_cast<double>(amin)) + "\n" + std::to_string(static_cast<double>(amax)) + "\n";
    if (n % 2 == 0) keys += "\n";
    keys += std::string(approx::extremumCount(n, m) - 1, '\n');
    return keys;
}

/// The positive frequencies of the zeros of Q in the reference, ascending.
std::vector<ReferenceReal> referenceZeros(int n, int m, Real alpha) {
    const auto ref = testing_support::ellipticReference(n, m, m, alpha);
    std::vector<ReferenceReal> w;
    for (const ReferenceReal& u : ref->xZeros) w.push_back(sqrt(u));
    return w;
}

// The highest orders the program accepts, odd and even, at the specifications
// that converge slowest: the closed form carries them (the iteration started
// from it ends at its noise floor; no product form is needed), and the zeros
// R lists are the elliptic reference's to the 18th decimal printed.
TEST(SymReach, HighestOrdersThroughTheProgram) {
    struct Case {
        int n, m;
        Real amax, amin;
    };
    for (const Case c : {Case{21, 1, 3, 20}, Case{20, 0, 0.1L, 100}}) {
        ScratchDir dir;
        const auto run = runProgram("sym-approx", optimize(c.n, c.m, c.amin, c.amax) + "R" + esc, {{}, {}, dir.path(), 60});
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_EQ(run.output.find("Continuando pela forma fatorada"), std::string::npos) << c.n;
        EXPECT_NE(run.output.find("Otimizaçäo completa"), std::string::npos) << c.n;
        EXPECT_EQ(run.output.find("Problemas de convergência"), std::string::npos) << "no dialog";
        std::vector<Real> positive;
        for (const auto& r : testing_support::listedRoots(run.output, rootsHeading, 'x')) {
            EXPECT_EQ(r.im, 0);
            if (r.re > 0) positive.push_back(r.re);
        }
        std::sort(positive.begin(), positive.end());
        const auto expected = referenceZeros(c.n, c.m, alphaOf(c.amax, c.amin));
        ASSERT_EQ(positive.size(), expected.size()) << c.n;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_LT(abs(ReferenceReal(positive[i]) - expected[i]), 2e-18) << c.n << " zero " << i;
    }
}

class SymClosedForm : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program{sym::toolboxProfile()};
    ScriptedConsole console{""};
};

// Every order from 3 to 21 against the elliptic reference, at the mildest and
// the sharpest ripple-to-floor ratios of the reach grid: the design is the
// closed form, held by its zeros, its zeros within 3.3E-19 relative and its
// extremum frequencies within 8.9E-20 (5E-18 and 3E-18 are asked). The
// classical iteration's 1E-12 settle test left the extremum frequencies up to
// 3.2E-11 off.
TEST_F(SymClosedForm, EveryOrderMeetsTheEllipticDesign) {
    for (int n = 3; n <= 21; ++n) {
        const int m = n % 2;
        for (const auto& [amax, amin] : {std::pair<Real, Real>{0.1L, 100}, std::pair<Real, Real>{3, 20}}) {
            const Real alpha = alphaOf(amax, amin);
            const int s = approx::extremumCount(n, m);
            approx::ExtremumArray targets{};
            approx::setDefaultExtremumTargets(s, targets);
            regX = approx::chebyshevStart(n, m);
            const sym::OptimizationResult r = sym::designSymmetric(n, m, alpha, 1e-12L, targets, [] { return false; });
            const std::string where = std::to_string(n) + " at " + std::to_string(static_cast<double>(amin));
            ASSERT_TRUE(r.met) << where;
            const auto ref = testing_support::ellipticReference(n, m, m, alpha);
            std::vector<ReferenceReal> freqs;
            for (int k = 1; k <= s - 1; ++k) freqs.push_back(ReferenceReal(r.extremumFreq[k]));
            std::sort(freqs.begin(), freqs.end());
            ASSERT_EQ(freqs.size(), ref->xExtrema.size()) << where;
            ASSERT_TRUE(r.held) << where;
            for (std::size_t k = 0; k < freqs.size(); ++k)
                EXPECT_LT(abs(freqs[k] - ref->xExtrema[k]), 3e-18) << where << " extremum " << k;
            for (std::size_t i = 0; i < ref->xZeros.size(); ++i) {
                const ReferenceReal zero(approx::preciseValue(r.held->x.zeros[i]));
                EXPECT_LT(abs(zero - ref->xZeros[i]) / ref->xZeros[i], 5e-18) << where << " zero " << i;
            }
        }
    }
}

// A tolerance raised in the root finder's dialog lasts for that root finding
// only: after order 12 at 60 dB / 1 dB with Enter at any dialog, or after the
// roots of x¹⁶ + 1 with Enter at each of its dialogs (the tolerance offered
// escalates), order 5 at 60 dB / 1 dB is the design of a fresh session, to
// the last digit of its files.
TEST(SymReach, ARaisedToleranceDoesNotPoisonTheNextDesign) {
    const std::string order5 = optimize(5, 1, 60, 1) + "Lq.num\nq.den\n";
    const std::string manyEnters(60, '\n');
    std::string xToThe16PlusOne = "P\n16\n1\n";
    for (int i = 1; i <= 15; ++i) xToThe16PlusOne += "0\n";
    xToThe16PlusOne += "1\n1\nR";
    ScratchDir fresh;
    ASSERT_EQ(runProgram("sym-approx", order5 + esc, {{}, {}, fresh.path(), 60}).exitStatus, 0);
    for (const std::string& before : {optimize(12, 0, 60, 1) + manyEnters, xToThe16PlusOne + manyEnters}) {
        ScratchDir after;
        const auto run = runProgram("sym-approx", before + order5 + esc, {{}, {}, after.path(), 60});
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_EQ(testing_support::count(run.output, "Otimizaçäo completa"), before[0] == 'O' ? 2 : 1);
        if (before[0] == 'P') {
            EXPECT_GE(testing_support::count(run.output, "Problemas de convergência."), 2);
        }
        for (const char* name : {"q.num", "q.den"})
            EXPECT_EQ(readFile(after.file(name)), readFile(fresh.file(name))) << name;
    }
}

// A specification the optimization cannot meet (a target of the wrong sign)
// ends without a keyboard, says so, and leaves its result for inspection
// while K refuses it.
TEST(SymReach, AResultThatDidNotConvergeIsSaidSoAndRefusedByK) {
    ScratchDir dir;
    const auto run = runProgram("sym-approx", "O3\n1\n40\n1\n0.5\nK" "Lx\ny\n" + esc, {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.output.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_EQ(testing_support::count(run.output, "* Otimizaçäo näo convergiu"), 2) << "the O command and K";
    EXPECT_EQ(run.output.find("Polinômio P(s)"), std::string::npos);
    EXPECT_NE(readFile(dir.file("x")), "") << "L still lists and saves the result";
}

}  // namespace
