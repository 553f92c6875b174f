// The closed-form start against independent references: the elliptic
// functions at 50 digits (Jacobi's sn by Boost at 50 digits, the modulus by
// the theta series of the nome) for the Cauer cases, the Chebyshev and
// Butterworth closed forms at 50 digits for the others, over the attenuation
// grid of the reach benchmarks, with α as tabelor computes it. Each zero,
// extremum and passband edge is compared in u and in 1 − u, relative.

#include "common/approx/closed_form/closed_form_start.h"

#include "common/approx/epsilon_alpha.h"
#include "testing/classical_reference.h"
#include "testing/elliptic_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace approx {
namespace {

using testing_support::EllipticDesign;
using testing_support::Wide;

const Real amaxes[] = {0.1L, 0.5L, 1, 3};
const Real amins[] = {20, 40, 60, 80, 100};

Real itemAlpha(Real amax, Real amin) { return epsilonAlpha(amax, amin, DecibelExponent::divideByTen)->alpha; }

/// The largest relative error met, and where.
struct Worst {
    Real error = 0;
    std::string where;

    void take(const Wide& exact, Real computed, const std::string& what) {
        const Wide difference = abs(Wide(computed) - exact);
        const Real e = static_cast<Real>(exact == 0 ? difference : difference / exact);
        if (!(e <= error)) {
            error = e;
            where = what;
        }
    }
};

void comparePoint(const AnchoredPoint& p, const Wide& u, Worst& worst, const std::string& what) {
    worst.take(u, p.value(), what + " u");
    worst.take(1 - u, complement(p), what + " 1 - u");
}

void comparePoints(const std::vector<AnchoredPoint>& points, const std::vector<Wide>& us, bool inW, Worst& worst,
                   const std::string& what) {
    ASSERT_EQ(points.size(), us.size()) << what;
    for (std::size_t i = 0; i < points.size(); ++i) {
        comparePoint(points[i], inW ? us[i] * us[i] : us[i], worst, what + " " + std::to_string(i + 1));
    }
}

void compareDesign(const ClosedFormDesign& design, const EllipticDesign& exact, Worst& worst, const std::string& name) {
    comparePoints(design.xZeros, exact.xZeros, false, worst, name + " X zero");
    comparePoints(design.yZeros, exact.yZeros, false, worst, name + " Y zero");
    comparePoints(design.xExtrema, exact.xExtrema, true, worst, name + " X extremum");
    comparePoints(design.yExtrema, exact.yExtrema, true, worst, name + " Y extremum");
    comparePoint(design.passbandEdge, exact.passbandEdge * exact.passbandEdge, worst, name + " edge");
}

std::string caseName(int n, int px, int py, Real amax, Real amin) {
    char text[64];
    std::snprintf(text, sizeof text, "n=%d (%d,%d) %.1Lf/%.0Lf dB", n, px, py, amax, amin);
    return text;
}

// The floor of each family over the whole grid, rounded up: the 80-bit
// series measured 5E-19 to 7.3E-19 (about 7 units in the last place of 80
// bits), the wide ones 7.9E-20 (odd orders, each point rounded once) to
// 2.2E-19 (the even orders' Möbius maps in 80 bits), zeros within 1E-11 of
// u = 1 and their complements included.
struct CauerCase {
    int firstOrder, px, py;
    Real tolerance, wideTolerance;  ///< of the 80-bit series and of the wide ones
};
const CauerCase cauerCases[] = {
    {3, 1, 1, 1e-18L, 1e-19L}, {4, 0, 2, 1e-18L, 3e-19L}, {4, 0, 0, 1e-18L, 1e-19L},
    {4, 2, 0, 1e-18L, 3e-19L}, {4, 2, 2, 1e-18L, 3e-19L},
};

TEST(ClosedFormStart, CauerDesignsMatchTheEllipticReference) {
    for (const CauerCase& c : cauerCases) {
        for (const ClosedFormPrecision precision : {ClosedFormPrecision::eightyBits, ClosedFormPrecision::wide}) {
            const bool wide = precision == ClosedFormPrecision::wide;
            Worst worst;
            for (int n = c.firstOrder; n <= 21; n += 2) {
                for (const Real amax : amaxes) {
                    for (const Real amin : amins) {
                        const std::string name = caseName(n, c.px, c.py, amax, amin);
                        const Real alpha = itemAlpha(amax, amin);
                        const auto design = closedFormStart(n, c.px, c.py, alpha, precision);
                        const auto exact = testing_support::ellipticReference(n, c.px, c.py, alpha);
                        ASSERT_TRUE(design && exact) << name;
                        EXPECT_EQ(design->family, ClosedFormFamily::cauer) << name;
                        compareDesign(*design, *exact, worst, name);
                    }
                }
            }
            EXPECT_LE(worst.error, wide ? c.wideTolerance : c.tolerance) << worst.where;
            std::printf("Cauer (%d, %d)%s: largest relative error %.2Le (%s)\n", c.px, c.py, wide ? ", wide" : "",
                        worst.error, worst.where.c_str());
        }
    }
}

struct ClassicalCase {
    const char* name;
    ClosedFormFamily family;
    int (*px)(int n);
    int (*py)(int n);
    EllipticDesign (*reference)(int n, Real alpha);
    Real tolerance;
};
const ClassicalCase classicalCases[] = {
    {"Chebyshev", ClosedFormFamily::chebyshev, [](int n) { return n % 2; }, [](int n) { return n; },
     testing_support::chebyshevReference, 1e-18L},
    {"inverse Chebyshev", ClosedFormFamily::inverseChebyshev, [](int n) { return n; }, [](int n) { return n % 2; },
     testing_support::inverseChebyshevReference, 1e-18L},
    {"Butterworth", ClosedFormFamily::butterworth, [](int n) { return n; }, [](int n) { return n; },
     testing_support::butterworthReference, 5e-19L},
};

TEST(ClosedFormStart, ChebyshevAndButterworthDesignsMatchTheirClosedForms) {
    for (const ClassicalCase& c : classicalCases) {
        Worst worst;
        for (int n = 2; n <= 40; ++n) {
            for (const Real amax : amaxes) {
                for (const Real amin : amins) {
                    const std::string name = caseName(n, c.px(n), c.py(n), amax, amin);
                    const Real alpha = itemAlpha(amax, amin);
                    const auto design = closedFormStart(n, c.px(n), c.py(n), alpha);
                    ASSERT_TRUE(design) << name;
                    EXPECT_EQ(design->family, c.family) << name;
                    compareDesign(*design, c.reference(n, alpha), worst, name);
                }
            }
        }
        EXPECT_LE(worst.error, c.tolerance) << worst.where;
        std::printf("%s: largest relative error %.2Le (%s)\n", c.name, worst.error, worst.where.c_str());
    }
}

TEST(ClosedFormStart, AnswersNotCoveredWhereNoClosedFormApplies) {
    const Real alpha = itemAlpha(0.5L, 60);
    struct Case {
        int n, px, py;
        Real alpha;
        const char* why;
    };
    const Case cases[] = {
        {5, 1, 3, alpha, "three zeros of Y at the origin"},
        {7, 3, 1, alpha, "three zeros of X at the origin"},
        {9, 3, 3, alpha, "three on each side"},
        {6, 0, 4, alpha, "four zeros of Y at the origin"},
        {8, 4, 2, alpha, "four zeros of X at the origin"},
        {7, 3, 7, alpha, "a Chebyshev-like side with extra zeros at the origin"},
        {6, 1, 1, alpha, "zero counts of the wrong parity"},
        {5, 1, 7, alpha, "more zeros than the order"},
        {0, 0, 0, alpha, "order 0"},
        {5, 1, 1, 1, "α = 1: no stopband above the passband"},
        {6, 0, 2, 0.5L, "α < 1"},
        {4, 0, 4, 1, "Chebyshev with α = 1"},
        {5, 1, 1, std::numeric_limits<Real>::infinity(), "α infinite"},
        {5, 5, 5, -1, "Butterworth with α < 0"},
    };
    for (const Case& c : cases) EXPECT_FALSE(closedFormStart(c.n, c.px, c.py, c.alpha)) << c.why;
    // Order 3 with one and three zeros is Chebyshev or inverse Chebyshev.
    EXPECT_EQ(closedFormFamily(3, 1, 3), ClosedFormFamily::chebyshev);
    EXPECT_EQ(closedFormFamily(3, 3, 1), ClosedFormFamily::inverseChebyshev);
    EXPECT_EQ(closedFormFamily(1, 1, 1), ClosedFormFamily::butterworth);
}

TEST(ClosedFormStart, TakesOnlyTheEquirippleTargets) {
    const Real equiripple[] = {1, -1, 1, -1};
    EXPECT_TRUE(equirippleTargets(equiripple));
    EXPECT_TRUE(equirippleTargets(std::span(equiripple).subspan(1)));
    EXPECT_TRUE(equirippleTargets({}));
    const Real transitional[] = {-0.8L, 0.9L, -1};
    const Real notAlternating[] = {1, 1, -1};
    const Real positiveLast[] = {-1, 1};
    EXPECT_FALSE(equirippleTargets(transitional));
    EXPECT_FALSE(equirippleTargets(notAlternating));
    EXPECT_FALSE(equirippleTargets(positiveLast));
}

}  // namespace
}  // namespace approx
