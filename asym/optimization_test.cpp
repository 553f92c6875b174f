// The asymmetric optimization checked against its own definition: after the
// alternation converges, α·X/Yr takes every X target and α·Y/Xr every Y target
// at their extrema, found again from the result by their own search (not at
// the frequencies the solver used), and both functions equal α at w = 1.

#include "asym/optimization_command.h"
#include "common/approx/extremum_attenuation.h"

#include "common/console/scripted_console.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"
#include "testing/independent_extrema.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using asym::AsymState;
using asym::Side;

/// Σ a[i]·w^i.
long double valueAt(const Polynomial& p, long double w) {
    long double sum = 0;
    for (int i = p.degree; i >= 0; --i) sum = sum * w + p.a[i];
    return sum;
}

struct Case {
    int n, m1, m2;
    long double amax, amin;
    std::vector<long double> xTargets;  ///< empty: the alternating defaults
    std::vector<long double> yTargets;
};

void specify(AsymState& state, const Case& c) {
    state.order = static_cast<std::int16_t>(c.n);
    state.originZeros = static_cast<std::int16_t>(c.m1);
    state.infinityZeros = static_cast<std::int16_t>(c.m2);
    state.amax = c.amax;
    state.amin = c.amin;
    state.epsilon = std::sqrt(std::pow(10.0L, c.amax / 10) - 1);
    state.alpha = std::sqrt(std::sqrt(std::pow(10.0L, c.amin / 10) - 1) / state.epsilon);
}

class AsymOptimization : public testing::TestWithParam<Case> {};

TEST_P(AsymOptimization, TakesEveryTargetAtItsExtremum) {
    const Case& c = GetParam();
    ScriptedConsole console("");
    AsymState state;
    specify(state, c);
    ASSERT_TRUE(asym::initializeSide(state, Side::x));
    ASSERT_TRUE(asym::initializeSide(state, Side::y));
    for (size_t i = 0; i < c.xTargets.size(); ++i) state.xExtremumValue[i + 1] = c.xTargets[i];
    for (size_t i = 0; i < c.yTargets.size(); ++i) state.yExtremumValue[i + 1] = c.yTargets[i];
    asym::alternateHalfSteps(state, [] { return false; });
    EXPECT_NE(console.output().find("Otimizaçäo completa"), std::string::npos);

    const Real alpha = state.alpha;
    const struct {
        const char* name;
        const Polynomial& p;
        const Polynomial& other;
        int m;
        const approx::ExtremumArray& targets;
    } sides[] = {{"X", state.polyX, state.polyY, c.m1, state.xExtremumValue},
                 {"Y", state.polyY, state.polyX, c.m2, state.yExtremumValue}};
    for (const auto& side : sides) {
        const Polynomial reversedOther = testing_support::reversed(side.other);
        const auto extrema = testing_support::extremaBelowOne(side.p, reversedOther, side.m);
        ASSERT_EQ(static_cast<int>(extrema.size()), (c.n - side.m) / 2) << side.name;
        for (std::size_t k = 0; k < extrema.size(); ++k) {
            const Real value =
                static_cast<Real>(testing_support::Wide(alpha) * testing_support::ratioAt(side.p, reversedOther, extrema[k]));
            EXPECT_REAL_NEAR(value, side.targets[k + 1], 1e-9L)
                << side.name << " extremum " << k << " at w = " << static_cast<double>(extrema[k]);
        }
    }
    // Registers: X = α·X(w), Y = Yr(w); K(j1)/ε = α·X(1)/Y(1) = α.
    EXPECT_REAL_NEAR(evaluate(regX, 1) / evaluate(regY, 1), alpha, 1e-12L * alpha);
    EXPECT_EQ(regX.cte, alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Specifications, AsymOptimization,
    testing::Values(Case{3, 1, 1, 1, 40, {}, {}},            // the defaults: one extremum a side
                    Case{4, 0, 2, 0.5L, 50, {}, {}},         // two X targets, one Y target
                    Case{5, 1, 1, 0.1L, 60, {}, {}},
                    Case{7, 1, 3, 1, 45, {}, {}},
                    Case{6, 0, 0, 0.5L, 40, {}, {}},
                    Case{9, 1, 1, 0.2L, 70, {}, {}},
                    Case{5, 1, 1, 1, 40, {0.5L, -1}, {}},    // a passband that is not equiripple
                    Case{5, 1, 1, 1, 40, {}, {1, 0}}));      // a double zero of Y(w): a transmission zero

TEST(AsymOptimization, TransmissionZeroFromAZeroTarget) {
    ScriptedConsole console("");
    AsymState state;
    specify(state, Case{5, 1, 1, 1, 40, {}, {}});
    ASSERT_TRUE(asym::initializeSide(state, Side::x));
    ASSERT_TRUE(asym::initializeSide(state, Side::y));
    state.yExtremumValue[2] = 0;
    asym::alternateHalfSteps(state, [] { return false; });
    // Y(w₂) = 0, so Yr vanishes at 1/w₂: K(jw)/ε is infinite there.
    const long double w1 = state.yExtremumFreq[2];
    ASSERT_GT(w1, 0);
    EXPECT_REAL_NEAR(valueAt(state.polyY, w1), 0, 1e-12L);
    EXPECT_REAL_NEAR(evaluate(regY, 1 / w1), 0, 1e-9L);
}

TEST(AsymOptimization, RefusedOrders) {
    struct Refused { int n, m1, m2; Side failing; };
    for (const Refused r : {Refused{3, 2, 1, Side::x},    // parity
                            Refused{2, 4, 0, Side::x},    // n < m
                            Refused{3, 1, 2, Side::y},    // the Y side's parity
                            Refused{21, 1, 0, Side::x},   // N of degree 41
                            Refused{0, 0, 0, Side::x}}) {
        ScriptedConsole console("");
        AsymState state;
        specify(state, Case{r.n, r.m1, r.m2, 1, 40, {}, {}});
        if (r.failing == Side::y) {
            ASSERT_TRUE(asym::initializeSide(state, Side::x));
        }
        EXPECT_FALSE(asym::initializeSide(state, r.failing)) << r.n << " " << r.m1 << " " << r.m2;
        EXPECT_NE(console.output().find("Parâmetros inválidos"), std::string::npos);
    }
}

}  // namespace
