#include "common/approx/classical/side_half_step.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/classical/alternation.h"
#include "common/console/scripted_console.h"
#include "testing/independent_extrema.h"
#include "testing/real_near.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using approx::ExtremumArray;

/// A side of order n with d zeros at the origin as a specification leaves it:
/// the Chebyshev start, the default targets, every frequency 1.
struct Side {
    Polynomial poly;
    ExtremumArray targets{};
    ExtremumArray freqs{};
};

Side startingSide(int n, int d) {
    Side side;
    side.poly = approx::chebyshevStart(n, d);
    const int s = approx::extremumCount(n, d);
    approx::setDefaultExtremumTargets(s, side.targets);
    for (int k = 1; k <= s - 1; ++k) side.freqs[k] = 1;
    return side;
}

approx::SideSettings settingsFor(int n, int d, Real alpha) {
    approx::SideSettings settings;
    settings.n = n;
    settings.m = d;
    settings.alpha = alpha;
    settings.settle = {1e-11L, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
    settings.warnings = {"[*] Precisäo insuficiente no cálculo de raízes", "[*] Seqüência de extremos inválida"};
    return settings;
}

class OptimizeSide : public ::testing::Test {
protected:
    ProgramScope program;
    ScriptedConsole console{""};
};

// n = d: no extrema, the single row c1 = 1 makes A = w^n and nothing moves.
TEST_F(OptimizeSide, NoExtremaGivesPowerOfW) {
    Side x = startingSide(5, 5);
    const Side y = startingSide(5, 1);
    const approx::HalfStepResult result = approx::optimizeSide(x.poly, y.poly, x.targets, x.freqs, settingsFor(5, 5, 3));
    EXPECT_EQ(result.end, approx::HalfStepEnd::completed);
    EXPECT_TRUE(result.settled);
    EXPECT_EQ(x.poly.degree, 5);
    EXPECT_EQ(x.poly.cte, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x.poly.a[i], 0) << i;
    EXPECT_EQ(x.poly.a[5], 1);
}

// The alternation of the coefficient form alone (no product form behind it)
// reaches the closed-form Cauer design: at the extrema of α·X/Yr and α·Y/Xr
// found again from the result by their own search, the frequencies are the
// elliptic design's and the values the targets ±1. A settle tolerance of
// 1E-11 leaves the frequencies a few 1E-11 off and, since each side was
// solved against the other side's previous polynomial, the values up to
// 1.3E-12 off their targets.
TEST_F(OptimizeSide, TheAlternationReachesTheEllipticDesign) {
    struct Case { int n, px, py; Real amax, amin; };
    for (const Case c : {Case{3, 1, 1, 1, 40}, Case{5, 1, 1, 0.5L, 50}, Case{6, 0, 2, 0.5L, 50},
                         Case{7, 1, 1, 0.1L, 60}, Case{4, 0, 0, 1, 40}, Case{6, 2, 2, 0.5L, 50}}) {
        const std::string where = std::to_string(c.n) + "," + std::to_string(c.px) + "," + std::to_string(c.py);
        const Real alpha = approx::epsilonAlpha(c.amax, c.amin, approx::DecibelExponent::divideByTen)->alpha;
        Side x = startingSide(c.n, c.px);
        Side y = startingSide(c.n, c.py);
        approx::AlternationSettings settings;
        settings.x = settingsFor(c.n, c.px, alpha);
        settings.y = settingsFor(c.n, c.py, alpha);
        settings.pairLimit = 2000;
        const approx::SidePair sides{x.poly, y.poly, x.targets, y.targets, x.freqs, y.freqs};
        ASSERT_EQ(approx::alternateSides(sides, settings).end, approx::AlternationEnd::settled) << where;

        const auto reference = testing_support::ellipticReference(c.n, c.px, c.py, alpha);
        ASSERT_TRUE(reference) << where;
        const struct {
            const Side& side;
            const Polynomial& other;
            int m;
            const std::vector<testing_support::Wide>& expected;
        } functions[] = {{x, y.poly, c.px, reference->xExtrema}, {y, x.poly, c.py, reference->yExtrema}};
        for (const auto& f : functions) {
            const Polynomial reversedOther = testing_support::reversed(f.other);
            const auto extrema = testing_support::extremaBelowOne(f.side.poly, reversedOther, f.m);
            ASSERT_EQ(extrema.size(), f.expected.size()) << where;
            for (std::size_t k = 0; k < extrema.size(); ++k) {
                EXPECT_LT(abs(extrema[k] - f.expected[k]), 1e-10) << where << " extremum " << k;
                const Real value = static_cast<Real>(
                    testing_support::Wide(alpha) * testing_support::ratioAt(f.side.poly, reversedOther, extrema[k]));
                EXPECT_REAL_NEAR(value, f.side.targets[k + 1], 1e-11L) << where << " extremum " << k;
            }
        }
    }
}

// The engine keeps nothing between calls: two designs stepped in turn, the
// second with other settings of its root finder and solver, give each the
// bits it gets alone.
TEST_F(OptimizeSide, TwoDesignsSteppedInTurnAreTheDesignsAlone) {
    struct Design {
        Side x, y;
        approx::SideSettings xSettings, ySettings;
        void pair() {
            ASSERT_EQ(approx::optimizeSide(x.poly, y.poly, x.targets, x.freqs, xSettings).end,
                      approx::HalfStepEnd::completed);
            ASSERT_EQ(approx::optimizeSide(y.poly, x.poly, y.targets, y.freqs, ySettings).end,
                      approx::HalfStepEnd::completed);
        }
    };
    const auto design = [](int n, int px, int py, Real alpha, Real rootTolerance) {
        Design d{startingSide(n, px), startingSide(n, py), settingsFor(n, px, alpha), settingsFor(n, py, alpha)};
        for (approx::SideSettings* s : {&d.xSettings, &d.ySettings}) {
            s->solvers.rootFinder.tolerance = rootTolerance;
            s->solvers.linearSolver.pivotTolerance = 1e-12L;
        }
        return d;
    };
    Design alone = design(7, 1, 1, 20, 1e-13L);
    Design first = alone, second = design(6, 0, 2, 5, 1e-11L);
    for (int pair = 0; pair < 6; ++pair) {
        alone.pair();
        first.pair();
        second.pair();
    }
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(first.x.poly.a[i], alone.x.poly.a[i]) << i;
        EXPECT_EQ(first.y.poly.a[i], alone.y.poly.a[i]) << i;
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(first.x.freqs[k], alone.x.freqs[k]) << k;
}

}  // namespace
