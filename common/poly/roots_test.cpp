#include "common/poly/roots.h"

#include "common/console/scripted_console.h"
#include "common/poly/polynomial.h"
#include "common/poly/pseudorandom.h"
#include "common/poly/toolbox.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using Complex = std::complex<Real>;
constexpr Real pi = std::numbers::pi_v<Real>;

std::vector<Complex> withConjugates(const std::vector<Complex>& roots) {
    std::vector<Complex> all;
    for (const Complex& r : roots) {
        all.push_back(r);
        if (r.imag() != 0) all.push_back(std::conj(r));
    }
    return all;
}

std::vector<Complex> foundRoots(int n) {
    std::vector<Complex> found;
    for (int k = 1; k <= n; ++k) found.emplace_back(rootList.re[k], rootList.im[k]);
    return found;
}

/// The largest distance from an expected root to the nearest found one, each
/// found root used once.
Real largestRootError(std::vector<Complex> expected, std::vector<Complex> found) {
    EXPECT_EQ(expected.size(), found.size());
    Real worst = 0;
    for (const Complex& e : expected) {
        auto nearest = std::min_element(found.begin(), found.end(), [&](const Complex& p, const Complex& q) {
            return std::abs(p - e) < std::abs(q - e);
        });
        if (nearest == found.end()) return INFINITY;
        worst = std::max(worst, std::abs(*nearest - e));
        found.erase(nearest);
    }
    return worst;
}

/// |p(r)| / |p′(r)| over the found roots: the root error the residual implies,
/// so that a steep polynomial does not make a tiny error look large.
Real largestScaledResidual(const Polynomial& p, const std::vector<Complex>& found) {
    Real worst = 0;
    for (const Complex& r : found) {
        Complex value = 0, slope = 0;
        for (int i = p.degree; i >= 0; --i) {
            slope = slope * r + value;
            value = value * r + p.a[i];
        }
        // A root at the origin is exact (value 0) where the slope may vanish too.
        if (value != Complex(0)) worst = std::max(worst, std::abs(value) / std::abs(slope));
    }
    return worst;
}

class RootsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        rootList = RootList{};
    }
    ProgramScope program;
};

// ---------------------------------------------------------------------------
// Bairstow

TEST_F(RootsTest, BairstowOnSmallCasesFillsTheListFromTheTop) {
    ScriptedConsole console("");
    setXFromRoots({2, 1});  // x² − 3x + 2
    EXPECT_EQ(findRootsBairstow(), RootFinding::found);
    EXPECT_TRUE(rootsFound);
    EXPECT_EQ(rootList.re[2], 2);
    EXPECT_EQ(rootList.re[1], 1);
    EXPECT_EQ(rootList.im[2], 0);
    EXPECT_EQ(rootList.im[1], 0);

    regX = Polynomial{};  // x³ + x: the origin at index 3, then +j above −j
    regX.degree = 3;
    regX.cte = 1;
    regX.a[1] = 1;
    regX.a[3] = 1;
    EXPECT_EQ(findRootsBairstow(), RootFinding::found);
    EXPECT_EQ(rootList.re[3], 0);
    EXPECT_EQ(rootList.im[3], 0);
    EXPECT_EQ(rootList.re[2], 0);
    EXPECT_EQ(rootList.im[2], 1);
    EXPECT_EQ(rootList.im[1], -1);

    regX = Polynomial{};  // 4x − 2, cte ignored
    regX.degree = 1;
    regX.cte = 100;
    regX.a[0] = -2;
    regX.a[1] = 4;
    EXPECT_EQ(findRootsBairstow(), RootFinding::found);
    EXPECT_EQ(rootList.re[1], 0.5L);

    regX = Polynomial{};
    regX.a[0] = 3;
    rootList.re[1] = 42;
    EXPECT_EQ(findRootsBairstow(), RootFinding::nothingToFind);
    EXPECT_FALSE(rootsFound) << "a constant has no roots";
    EXPECT_EQ(rootList.re[1], 42) << "and the list is not touched";
}

struct KnownRootsCase {
    const char* name;
    std::vector<Complex> roots;  // complex ones stand for a conjugate pair
    Real rootError;              // the accuracy reached, stated per case
};

// Roots spread over circles of different radii, as the poles of a filter are:
// the coefficients are all non-zero and the problem is well conditioned.
std::vector<Complex> pairsOnCircles(int pairs, Real angleOffset) {
    std::vector<Complex> roots;
    for (int k = 1; k <= pairs; ++k) {
        const Real radius = 0.6L + 0.04L * k;
        const Real angle = angleOffset + (pi - 2 * angleOffset) * (k - 0.5L) / pairs;
        roots.push_back(std::polar(radius, angle));
    }
    return roots;
}

// Bairstow serves the extremum frequencies: real roots in ± pairs, as the
// derivative numerators of even and odd functions have them.
std::vector<Complex> symmetricRealRoots(int pairs) {
    std::vector<Complex> roots;
    for (int k = 1; k <= pairs; ++k) {
        const Real x = 2 * (k - 0.5L) / pairs;
        roots.push_back(x);
        roots.push_back(-x);
    }
    return roots;
}

std::vector<KnownRootsCase> bairstowCases() {
    std::vector<Complex> cheb20;  // zeros of T20: cos((2k − 1)π/40)
    for (int k = 1; k <= 10; ++k) {
        const Real x = std::cos((2 * k - 1) * pi / 40);
        cheb20.push_back(x);
        cheb20.push_back(-x);
    }
    // A double root converges only to about the square root of the precision.
    return {
        {"double root (x − 1)²(x + 2)", {1, 1, -2}, 1e-9L},
        {"two roots at the origin", {0, 0, 3, Complex(-0.5L, 2)}, 1e-15L},
        {"degree 20: zeros of T20", cheb20, 1e-12L},
        {"degree 30: pairs on circles", pairsOnCircles(15, 0.05L), 1e-12L},
        {"degree 40: real roots in ± pairs", symmetricRealRoots(20), 1e-10L},
    };
}

TEST_F(RootsTest, BairstowRecoversKnownRoots) {
    ScriptedConsole console("");
    for (const auto& c : bairstowCases()) {
        setXFromRoots(c.roots);
        const Polynomial p = regX;
        ASSERT_EQ(findRootsBairstow(), RootFinding::found) << c.name;
        ASSERT_TRUE(rootsFound) << c.name;
        const auto found = foundRoots(p.degree);
        const Real error = largestRootError(withConjugates(c.roots), found);
        EXPECT_LT(error, c.rootError) << c.name;
        EXPECT_LT(largestScaledResidual(p, found), c.rootError) << c.name;
        EXPECT_EQ(regX.a, p.a) << c.name << ": register X unchanged";
    }
}

// ---------------------------------------------------------------------------
// Newton (tabelor)

TEST_F(RootsTest, NewtonFindsADoubleRootAsTheRootOfTheDerivative) {
    ScriptedConsole console("");
    setXFromRoots({1, 1});
    EXPECT_EQ(findRootsNewton(true), RootFinding::found);
    EXPECT_EQ(console.output(), "  +2 1 \n") << "the multiple-root mark, then both indices";
    EXPECT_REAL_NEAR(rootList.re[2], 1, 1e-15L);
    EXPECT_REAL_NEAR(rootList.re[1], 1, 1e-15L);
    EXPECT_EQ(rootList.re[1], rootList.re[2]) << "one root stored at both indices";
    EXPECT_REAL_NEAR(rootList.im[2], 0, 1e-15L);
}

TEST_F(RootsTest, NewtonTakesTheConjugateAsTheNextStart) {
    ScriptedConsole console("");
    setXFromRoots({Complex(0, 1)});
    EXPECT_EQ(findRootsNewton(false), RootFinding::found);
    EXPECT_EQ(console.output(), "  2 1 \n");
    EXPECT_REAL_NEAR(rootList.re[2], 0, 1e-18L);
    EXPECT_REAL_NEAR(rootList.im[2], 1, 1e-18L);
    EXPECT_REAL_NEAR(rootList.re[1], 0, 1e-18L);
    EXPECT_REAL_NEAR(rootList.im[1], -1, 1e-18L);
}

// Starts the dialogs take where Newton's arithmetic leaves the reals, with
// the programs' traps on (each ended them): from 0, x² + 1 has p′ = 0 and
// p = 1, where the search must leave the point and find ±i; from 1E-4000 the
// step is 1/(2·1E-4000) and the next p beyond the largest real, a stall at
// every restart, so the root finding is given up.
TEST_F(RootsTest, NewtonStepsThatLeaveTheRealsEndNoProgram) {
    struct Case {
        Real start;
        RootFinding outcome;
    };
    for (const Case& c : {Case{0, RootFinding::found}, Case{1e-4000L, RootFinding::givenUp}}) {
        ScriptedConsole console("");
        NewtonSettings settings;
        settings.initialRe = c.start;
        settings.initialIm = 0;
        settings.stallsGiveUp = true;
        RootList roots;
        feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
        const RootFinding found = findRootsNewton(poly({1, 0, 1}), roots, settings);
        fedisableexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(found, c.outcome) << c.start;
        if (found != RootFinding::found) continue;
        EXPECT_REAL_NEAR(std::fabs(roots.im[1]), 1, 1e-18L);
        EXPECT_REAL_NEAR(roots.im[1], -roots.im[2], 1e-18L);
    }
}

TEST_F(RootsTest, NewtonOnAConstantHasNothingToDo) {
    ScriptedConsole console("");
    regX = poly({5});
    rootList.re[1] = 42;
    EXPECT_EQ(findRootsNewton(true), RootFinding::nothingToFind);
    EXPECT_EQ(console.output(), shownText("[*] Näo há raizes a calcular") + "\n");
    EXPECT_EQ(rootList.re[1], 42);
}

std::vector<KnownRootsCase> newtonCases() {
    // E(s)E(−s)-like: each left-half-plane root mirrored into the right half-plane.
    auto mirrored = [](std::vector<Complex> roots) {
        const auto left = roots;
        for (const Complex& r : left) roots.push_back(-r);
        return roots;
    };
    std::vector<Complex> butterworth20;  // left-half-plane poles of order 20, radius varied
    for (int k = 1; k <= 10; ++k) butterworth20.push_back(std::polar(0.9L + 0.01L * k, pi / 2 + (2 * k - 1) * pi / 40));
    return {
        {"roots at the origin and a pair", {0, 0, Complex(-0.3L, 0.8L), 2}, 1e-17L},
        {"double root among simple ones", {1, 1, 3, Complex(-1, 1)}, 1e-9L},
        {"degree 20: poles of order 20", butterworth20, 1e-11L},
        {"degree 40: E(s)E(−s) of order 20", mirrored(butterworth20), 1e-11L},
    };
}

TEST_F(RootsTest, NewtonRecoversKnownRoots) {
    ScriptedConsole console("");
    for (const auto& c : newtonCases()) {
        setXFromRoots(c.roots);
        const Polynomial p = regX;
        EXPECT_EQ(findRootsNewton(true), RootFinding::found);
        const auto found = foundRoots(p.degree);
        EXPECT_LT(largestRootError(withConjugates(c.roots), found), c.rootError) << c.name;
        EXPECT_LT(largestScaledResidual(p, found), c.rootError) << c.name;
        EXPECT_EQ(regX.a, p.a) << c.name << ": register X unchanged";
    }
}

// ---------------------------------------------------------------------------
// Ordering

TEST_F(RootsTest, SortRootsOrdersTheEntriesOfRegisterX) {
    regX.degree = 3;
    rootList.re = {0, 3, 1, 2, -5};
    rootList.im = {0, 30, 10, 20, 0};
    sortRoots(true);
    EXPECT_EQ(std::vector<Real>(rootList.re.begin(), rootList.re.begin() + 5), (std::vector<Real>{0, 1, 2, 3, -5}));
    EXPECT_EQ(std::vector<Real>(rootList.im.begin(), rootList.im.begin() + 4), (std::vector<Real>{0, 10, 20, 30}))
        << "both parts move together; entry 4 is beyond X.degree";

    rootList.re = {0, 1, 2, 3};
    rootList.im = {0, 1, -1, 2};
    sortRoots(false);
    EXPECT_EQ(std::vector<Real>(rootList.im.begin() + 1, rootList.im.begin() + 4), (std::vector<Real>{2, 1, -1}));
    EXPECT_EQ(std::vector<Real>(rootList.re.begin() + 1, rootList.re.begin() + 4), (std::vector<Real>{3, 1, 2}));

    // Equal keys are never exchanged: a conjugate pair keeps its order.
    rootList.re = {0, -1, -1, -2};
    rootList.im = {0, 1, -1, 0};
    sortRoots(true);
    EXPECT_EQ(rootList.im[2], 1);
    EXPECT_EQ(rootList.im[3], -1);
    EXPECT_EQ(rootList.re[1], -2);
}

}  // namespace
