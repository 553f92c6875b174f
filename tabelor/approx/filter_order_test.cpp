#include "tabelor/approx/filter_order.h"

#include "testing/elliptic_reference.h"
#include "testing/real_near.h"

#include <boost/math/special_functions/ellint_1.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tabelor {
namespace {

using testing_support::Wide;

/// The degree equations as the usual order functions compute them (the
/// Butterworth, Chebyshev and elliptic order of a filter design library), in
/// 50 digits: ε² = 10^(Amax/10) − 1, εs² = 10^(Amin/10) − 1.
Wide referenceDegree(Approximation a, Real amax, Real amin, Real ws) {
    using boost::multiprecision::acosh;
    using boost::multiprecision::log;
    using boost::multiprecision::sqrt;
    const Wide d = testing_support::discrimination(amax, amin);  // εs/ε
    const Wide w = ws;
    switch (a) {
        case Approximation::butterworth: return log(d) / log(w);
        case Approximation::chebyshev:
        case Approximation::inverseChebyshev: return acosh(d) / acosh(w);
        case Approximation::cauer: {
            const Wide k = 1 / w, k1 = 1 / d;
            using boost::math::ellint_1;
            return ellint_1(k) * ellint_1(sqrt(1 - k1 * k1)) / (ellint_1(sqrt(1 - k * k)) * ellint_1(k1));
        }
    }
    return 0;
}

/// The attenuation an order reaches at ws: 10·log10(1 + ε²·F²), F = ws^n,
/// cosh(n·acosh ws), or the discrimination of the nome's n-th power.
Wide referenceAttenuation(Approximation a, Real amax, Real ws, int n) {
    using boost::multiprecision::acosh;
    using boost::multiprecision::cosh;
    using boost::multiprecision::log10;
    using boost::multiprecision::pow;
    const Wide e2 = pow(Wide(10), Wide(amax) / 10) - 1, w = ws;
    Wide f = 0;
    switch (a) {
        case Approximation::butterworth: f = pow(w, n); break;
        case Approximation::chebyshev:
        case Approximation::inverseChebyshev: f = cosh(n * acosh(w)); break;
        case Approximation::cauer:
            f = 1 / testing_support::modulusOfNome(pow(testing_support::nomeOfModulus(1 / w), n));
            break;
    }
    return 10 * log10(1 + e2 * f * f);
}

// On a grid of specifications the least order is the ceiling of the degree
// equation and the attenuation it reaches at ws is the closed form's.
TEST(FilterOrder, LeastOrdersAndTheirAttenuationFollowTheDegreeEquations) {
    int compared = 0;
    for (const Approximation a : {Approximation::butterworth, Approximation::chebyshev,
                                  Approximation::inverseChebyshev, Approximation::cauer}) {
        for (const Real amax : {0.01L, 0.1L, 0.5L, 1.0L, 3.0L}) {
            for (const Real amin : {20.0L, 40.0L, 60.0L, 100.0L}) {
                for (const Real ws : {1.01L, 1.1L, 1.3L, 1.5L, 2.0L, 3.0L, 10.0L, 100.0L}) {
                    const std::string where = std::string(approximationName(a)) + " Amax " + std::to_string(double(amax)) +
                                              " Amin " + std::to_string(double(amin)) + " ws " + std::to_string(double(ws));
                    const Wide degree = referenceDegree(a, amax, amin, ws);
                    const Wide ceiling = boost::multiprecision::ceil(degree);
                    if (ceiling - degree < Wide(1e-12)) continue;  // just met: the cases below
                    // Even orders in the standard placement (a design library's).
                    const OrderAnswer answer = leastOrder({amax, amin, ws, a, {0, 0}});
                    ASSERT_TRUE(answer.order) << where;
                    EXPECT_EQ(*answer.order, std::max(1, static_cast<int>(ceiling))) << where;
                    const Wide reference = referenceAttenuation(a, amax, ws, static_cast<int>(*answer.order));
                    EXPECT_REAL_NEAR(answer.attenuationAtEdge / static_cast<Real>(reference), 1, 1e-15)
                        << where;
                    EXPECT_GE(answer.attenuationAtEdge, amin) << where;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 600);
}

// Edge cases: an Amin met exactly, stopband edges close to 1 and very far.
TEST(FilterOrder, EdgeCases) {
    const OrderRequest cauer{1, 40, 1.5L, Approximation::cauer, {0, 0}};
    // Amin exactly what order 5 reaches: order 5; the least bit more: 6.
    OrderRequest met = cauer;
    met.amin = attenuationAtStopbandEdge(cauer, 5);
    EXPECT_EQ(leastOrder(met).order, 5);
    met.amin *= 1 + 1e-12L;
    EXPECT_EQ(leastOrder(met).order, 6);
    // ws → 1: the orders grow without bound but stay the degree equations' (50 digits)
    for (const Real ws : {1 + 1e-6L, 1 + 1e-12L, 1 + 1e-17L}) {
        for (const Approximation a : {Approximation::chebyshev, Approximation::cauer}) {
            const OrderAnswer answer = leastOrder({1, 40, ws, a, {0, 0}});
            ASSERT_TRUE(answer.order) << ws;
            EXPECT_EQ(*answer.order, static_cast<long long>(boost::multiprecision::ceil(referenceDegree(a, 1, 40, ws))))
                << approximationName(a) << " " << double(ws - 1);
            EXPECT_GE(answer.attenuationAtEdge, 40);
        }
    }
    // Butterworth's order beyond counting near 1: none.
    EXPECT_FALSE(leastOrder({1, 40, 1 + 1e-17L, Approximation::butterworth, {}}).order);
    // A very large ws: order 1 everywhere, its attenuation without overflow.
    for (const Approximation a : {Approximation::butterworth, Approximation::chebyshev, Approximation::cauer}) {
        for (const Real ws : {1e30L, 1e300L, 1e3000L}) {
            const OrderAnswer answer = leastOrder({1, 40, ws, a, {0, 0}});
            EXPECT_EQ(answer.order, 1) << approximationName(a);
            // One zero at infinity: 20·log10(ε·ws) for every approximation.
            const Real expected = 20 * std::log10(ws) + 20 * std::log10(std::sqrt(std::pow(10.0L, 0.1L) - 1));
            EXPECT_REAL_NEAR(answer.attenuationAtEdge / expected, 1, 1e-15) << approximationName(a);
        }
    }
}

TEST(FilterOrder, ImpossibleRequestsSayWhy) {
    struct Case {
        OrderRequest request;
        const char* reason;
    };
    const Case cases[] = {
        {{40, 40, 2}, "Amin deve ser maior que Amax"},
        {{40, 20, 2}, "Amin deve ser maior que Amax"},
        {{1, 40, 1}, "ws deve ser maior que 1 (a borda da banda passante)"},
        {{1, 40, 0.5L}, "ws deve ser maior que 1 (a borda da banda passante)"},
    };
    for (const Case& c : cases) EXPECT_EQ(orderRequestProblem(c.request), c.reason);
    EXPECT_FALSE(orderRequestProblem({0, 40, 2}).empty());
    EXPECT_FALSE(orderRequestProblem({1, 1e6L, 2}).empty());
    EXPECT_EQ(orderRequestProblem({1, 40, 2}), "");
}

// Odd orders have one zero on each side the approximation leaves free; even
// orders the placement asked; the approximation's own sides have n.
TEST(FilterOrder, ZeroPlacementsOfEachApproximation) {
    const ZeroPlacement even{2, 2};
    const auto placement = [&](Approximation a, int n) {
        const ZeroPlacement p = zeroPlacement({1, 40, 2, a, even}, n);
        return std::pair{p.originZeros, p.infinityZeros};
    };
    EXPECT_EQ(placement(Approximation::butterworth, 6), std::pair(6, 6));
    EXPECT_EQ(placement(Approximation::chebyshev, 5), std::pair(1, 5));
    EXPECT_EQ(placement(Approximation::chebyshev, 6), std::pair(2, 6));
    EXPECT_EQ(placement(Approximation::inverseChebyshev, 6), std::pair(6, 2));
    EXPECT_EQ(placement(Approximation::cauer, 7), std::pair(1, 1));
    EXPECT_EQ(placement(Approximation::cauer, 6), std::pair(2, 2));
}

}  // namespace
}  // namespace tabelor
