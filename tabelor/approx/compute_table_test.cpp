#include "tabelor/approx/compute_table.h"

#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/precise_item.h"
#include "tabelor/approx/realizations.h"
#include "tabelor/model/state.h"
#include "testing/classical_reference.h"
#include "testing/elliptic_reference.h"
#include "testing/held_elliptic_design.h"
#include "testing/tabelor_computation.h"
#include "testing/tabelor_items.h"

#include "common/console/scripted_console.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tabelor {
namespace {

using testing::C;
using testing::evalAt;
using testing::specifiedItem;

class ComputeTable : public testing::QuietComputation {
protected:
    TabelorState state;

    void SetUp() override {
        QuietComputation::SetUp();
        state.params.realizeLattice = true;
        state.tableComputed = false;
        state.table.capacity = 3;
        state.table.items.assign(4, TableItem{});
        state.table.count = 0;
        state.table.current = 1;
    }

    TableItem computed(TableItem item) {
        computeItem(item, state.table.current, state.params);
        EXPECT_FALSE(abortFlag);
        return item;
    }

    /// Once U is over, a computation takes the ladder's zeros in the fixed order
    /// again: it asks for none (a question would end the test).
    void expectZerosNoLongerAsked(TableItem item) {
        setDefaultToolboxSettings();
        console.clearOutput();
        computeItem(item, state.table.current, state.params);
        EXPECT_EQ(console.output().find("Próximo zero"), std::string::npos) << console.output();
    }
};

// Σ a_i·x^i and its derivative, with the coefficients read forwards or reversed.
struct ValueAndSlope { Real value, slope; };
ValueAndSlope valueAndSlope(const Polynomial& p, Real x, bool reversed) {
    Real v = 0, d = 0;
    for (int i = p.degree; i >= 0; --i) {
        const Real c = reversed ? p.a[p.degree - i] : p.a[i];
        d = d * x + v;
        v = v * x + c;
    }
    return {v * p.cte, d * p.cte};
}

// α·A/Br at each extremum equals its target, and the extremum is one (zero slope).
void expectTargetsMet(const Polynomial& a, const Polynomial& b, const std::array<Real, 21>& targets,
                      const std::array<Real, 21>& freqs, int extrema, Real alpha, const std::string& what) {
    for (int k = 1; k <= extrema; ++k) {
        const ValueAndSlope num = valueAndSlope(a, freqs[k], false);
        const ValueAndSlope den = valueAndSlope(b, freqs[k], true);
        const Real y = alpha * num.value / den.value;
        EXPECT_REAL_NEAR(y, targets[k], 1e-10) << what << " k " << k;
        // d ln y / d ln w = w·(A'·Br − A·Br')/(A·Br) vanishes at an extremum (w = 0 is one by symmetry).
        const Real logSlope = freqs[k] * (num.slope * den.value - num.value * den.slope) / (num.value * den.value);
        EXPECT_LT(std::fabs(logSlope), 1e-8L) << what << " k " << k;
    }
}

struct Spec {
    int n, originZeros, infinityZeros;
    Real amax, amin;
    std::vector<Real> xTargets, yTargets;  // empty: the default ±1 targets
};

std::string describe(const Spec& s) {
    return "n " + std::to_string(s.n) + " px " + std::to_string(s.originZeros) + " py " +
           std::to_string(s.infinityZeros) + " amax " + std::to_string(static_cast<double>(s.amax));
}

// Cauer (odd n with one zero at each end; even n with zeros 0 and 2), inverse-Chebyshev-like
// (all attenuation zeros at the origin), Chebyshev, and non-equiripple targets.
const std::vector<Spec> specTable = {
    {3, 1, 1, 1, 40, {}, {}},
    {5, 1, 1, 0.5L, 50, {}, {}},
    {7, 1, 1, 0.1L, 60, {}, {}},
    {9, 1, 1, 1, 80, {}, {}},
    {4, 0, 2, 0.5L, 40, {}, {}},
    {6, 0, 2, 1, 60, {}, {}},
    {8, 0, 2, 0.2L, 70, {}, {}},
    {5, 5, 1, 1, 40, {}, {}},
    {6, 6, 2, 1, 50, {}, {}},
    {7, 1, 3, 0.5L, 50, {}, {}},
    {5, 1, 5, 1, 40, {}, {}},
    {5, 1, 1, 1, 50, {0.6L, -1}, {0.8L, -1}},
    {7, 1, 1, 0.5L, 60, {-0.5L, 0.9L, -1}, {-1, 0.7L, -1}},
    {6, 0, 2, 1, 50, {-0.4L, 0.8L, -1}, {0.9L, -1}},
};

TEST_F(ComputeTable, InvariantsOfEveryComputedItem) {
    for (const Spec& spec : specTable) {
        SCOPED_TRACE(describe(spec));
        TableItem item = specifiedItem(spec.n, spec.originZeros, spec.infinityZeros, spec.amax, spec.amin);
        for (std::size_t k = 0; k < spec.xTargets.size(); ++k) item.xExtremumValue[k + 1] = spec.xTargets[k];
        for (std::size_t k = 0; k < spec.yTargets.size(); ++k) item.yExtremumValue[k + 1] = spec.yTargets[k];
        item = computed(item);
        const int n = spec.n;

        expectTargetsMet(item.polyX, item.polyY, item.xExtremumValue, item.xExtremumFreq,
                         (n - spec.originZeros) / 2, item.alpha, "X");
        expectTargetsMet(item.polyY, item.polyX, item.yExtremumValue, item.yExtremumFreq,
                         (n - spec.infinityZeros) / 2, item.alpha, "Y");

        // Feldtkeller: E(s)E(−s) = F(s)F(−s) + P(s)P(−s), relative 1E-11.
        for (C s : {C(0, 0.3L), C(0, 1), C(0, 2.5L), C(0.2L, 0.9L), C(-0.7L, 0.4L)}) {
            const C ff = evalAt(item.polyF, s) * evalAt(item.polyF, -s);
            const C pp = evalAt(item.polyP, s) * evalAt(item.polyP, -s);
            const C ee = evalAt(item.polyE, s) * evalAt(item.polyE, -s);
            EXPECT_LT(std::abs(ee - ff - pp), 1e-11L * (std::abs(ff) + std::abs(pp))) << s;
        }

        ASSERT_EQ(item.polyE.degree, n);
        for (int k = 1; k <= n; ++k) EXPECT_LT(item.poleRe[k], 0) << "pole " << k;
        for (int k = 1; k <= n; ++k) {
            const C pole(item.poleRe[k], item.poleIm[k]);
            EXPECT_LT(std::abs(evalAt(item.polyE, pole)), 1e-12L) << "pole " << k;
        }

        // The ladder as a circuit between rg and rl gives back A(w) = 10·log10(1 + |K(jw)|²),
        // to 1E-8 dB, or 1E-10 relative where the attenuation is large.
        for (int i = 0; i <= 80; ++i) {
            const long double w = std::pow(10.0L, -2 + i / 20.0L);
            const long double expected = testing::characteristicAttenuation(item, w);
            const long double got = testing::ladderAttenuation(item, w);
            EXPECT_REAL_NEAR(got, expected, std::max(1e-8L, 1e-10L * expected)) << "w " << static_cast<double>(w);
        }

        // The lattice arms give back P/E = (1/c)·(1/Z1 − 1/Z2), c = 1 (odd n) or −j (even n),
        // relative 1E-10.
        const C c = n % 2 != 0 ? C(1, 0) : C(0, -1);
        ASSERT_GT(item.lattice[1].count, 0);
        for (long double w : {0.05L, 0.5L, 0.9L, 1.0L, 1.3L, 4.0L, 30.0L}) {
            const C s(0, w);
            const C expected = evalAt(item.polyP, s) / evalAt(item.polyE, s);
            const C got = (testing::armInverse(item.lattice[1], s) - testing::armInverse(item.lattice[2], s)) / c;
            EXPECT_LT(std::abs(got - expected), 1e-10L * std::abs(expected)) << "w " << static_cast<double>(w);
        }
        EXPECT_EQ(item.lattice[3].count, item.lattice[1].count + item.lattice[2].count);
        EXPECT_EQ(item.lattice[4].count, item.lattice[1].count + item.lattice[2].count);
    }
}

/// The item of an exact design: its zeros (50 digits, rounded once onto the
/// anchors) completed as the program completes a design held by its zeros,
/// on the 100-digit real.
TableItem referenceItem(const TableItem& specified, const testing_support::EllipticDesign& exact, const Parameters& params) {
    TableItem item = specified;
    approx::FactoredState design = testing_support::heldEllipticDesign(exact, item.originZeros, item.infinityZeros);
    for (const auto& w : exact.xExtrema) design.xExtrema.push_back(approx::unitPoint(static_cast<Real>(w * w)));
    for (const auto& w : exact.yExtrema) design.yExtrema.push_back(approx::unitPoint(static_cast<Real>(w * w)));
    const PreciseOutcome precise = computePreciseItem(item, design, params.normalizeCutoff);
    EXPECT_TRUE(precise.item);
    if (!precise.item) return item;
    storePreciseItem(design, *precise.item, item);
    realizeWideItem(item, precise.item->realization, params, ZeroOrder::automatic);
    return item;
}

/// The largest relative differences of an item from its reference.
struct Departure {
    Real poles = 0, zeros = 0, ladder = 0;
    void widen(const Departure& d) {
        poles = std::max(poles, d.poles);
        zeros = std::max(zeros, d.zeros);
        ladder = std::max(ladder, d.ladder);
    }
};

Departure departure(const TableItem& item, const TableItem& exact) {
    Departure d;
    const auto root = [](Real re, Real im, Real exactRe, Real exactIm) {
        return std::hypot(re - exactRe, im - exactIm) / std::hypot(exactRe, exactIm);
    };
    for (int k = 1; k <= item.order; ++k)
        d.poles = std::max(d.poles, root(item.poleRe[k], item.poleIm[k], exact.poleRe[k], exact.poleIm[k]));
    for (int k = 1; k <= exact.polyP.degree; ++k)
        d.zeros = std::max(d.zeros, root(item.zeroRe[k], item.zeroIm[k], exact.zeroRe[k], exact.zeroIm[k]));
    const auto element = [](Real value, Real exactValue) { return exactValue == 0 ? std::fabs(value) : std::fabs(value / exactValue - 1); };
    d.ladder = std::max(element(item.rg, exact.rg), element(item.rl, exact.rl));
    for (int k = 1; k <= item.order; ++k)
        d.ladder = std::max({d.ladder, element(item.ladderC[k], exact.ladderC[k]), element(item.ladderL[k], exact.ladderL[k])});
    return d;
}

/// The transmission zeros on the upper jω axis against the closed form's,
/// normalized to its passband edge on the 50-digit real: no step of the
/// program's completion is shared with the reference.
Real departureFromClosedFormZeros(const TableItem& item, const testing_support::EllipticDesign& exact) {
    const std::vector<Real> zeros = testing_support::normalizedTransmissionZeros(exact);
    std::vector<Real> found;
    for (int k = 1; k <= item.polyP.degree; ++k) {
        if (item.zeroIm[k] > 0) found.push_back(item.zeroIm[k]);
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found.size(), zeros.size());
    if (found.size() != zeros.size()) return 1;
    Real worst = 0;
    for (std::size_t i = 0; i < zeros.size(); ++i) worst = std::max(worst, std::fabs(found[i] / zeros[i] - 1));
    return worst;
}

/// A real pole exactly real, every other pole and zero the exact conjugate of
/// its partner (the listings' order, descending imaginary part), the zeros on
/// the jω axis exactly there.
void expectExactSymmetry(const TableItem& item) {
    const auto pairs = [](const std::array<Real, maxPolynomialDegree + 1>& re,
                          const std::array<Real, maxPolynomialDegree + 1>& im, int n, const char* what) {
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(re[k], re[n + 1 - k]) << what << " " << k;
            EXPECT_EQ(im[k], -im[n + 1 - k]) << what << " " << k;
        }
        if (n % 2 != 0) {
            EXPECT_EQ(im[(n + 1) / 2], 0) << what << " real";
        }
    };
    pairs(item.poleRe, item.poleIm, item.order, "pole");
    pairs(item.zeroRe, item.zeroIm, item.polyP.degree, "zero");
    for (int k = 1; k <= item.polyP.degree; ++k) EXPECT_EQ(item.zeroRe[k], 0) << "zero " << k;
}

// Butterworth for every order the table holds, from the closed form. With the
// passband edge at w = 1 the poles lie on the circle of radius ε^(−1/n) and
// the ladder is 2·sin((2k − 1)π/2n)·ε^(1/n) (amax = 10·log10 2 makes ε = 1),
// at 3.01, 0.5 and 3 dB: poles within 2.9E-19 and elements within 3.7E-18
// (1E-15 and 1E-14 are asked), the orders 8 to 10 included, the real pole of
// an odd order exactly real and the others in exact conjugate pairs.
TEST_F(ComputeTable, ButterworthClosedFormsToOrder40) {
    for (const Real amax : {10 * std::log10(2.0L), 0.5L, 3.0L}) {
        Departure worst;
        for (int n = 1; n <= 40; ++n) {
            SCOPED_TRACE("n " + std::to_string(n) + " amax " + std::to_string(static_cast<double>(amax)));
            const TableItem item = computed(specifiedItem(n, n, n, amax, 40));
            const Real radius = std::pow(item.epsilon, -1.0L / n);
            Departure d;
            const std::vector<C> poles = testing::butterworthPoles(n);
            for (int k = 1; k <= n; ++k) {
                const C pole(item.poleRe[k], item.poleIm[k]);
                d.poles = std::max(d.poles, std::abs(pole - radius * poles[k - 1]) / radius);
            }
            EXPECT_REAL_NEAR(item.rg, 1, 1e-14);
            EXPECT_REAL_NEAR(item.rl, 1, 1e-14);
            for (int k = 1; k <= n; ++k) {
                const Real g = 2 * std::sin((2 * k - 1) * std::numbers::pi_v<Real> / (2 * n)) / radius;
                const Real value = k % 2 != 0 ? item.ladderC[k] : item.ladderL[k];
                const Real other = k % 2 != 0 ? item.ladderL[k] : item.ladderC[k];
                d.ladder = std::max(d.ladder, std::fabs(value / g - 1));
                EXPECT_EQ(other, 0) << "section " << k;
            }
            expectExactSymmetry(item);
            EXPECT_LT(d.poles, 1e-15L);
            EXPECT_LT(d.ladder, 1e-14L);
            worst.widen(d);
        }
        std::printf("Butterworth at %.2Lf dB: poles %.1Le, ladder %.1Le\n", amax, worst.poles, worst.ladder);
    }
}

// Chebyshev: all transmission zeros at infinity and targets ±1; the classical
// poles and (odd n, equal terminations) the classical ladder values, from the
// closed form within 6.8E-19 and 3.3E-18 (1E-15 and 1E-14 are asked).
TEST_F(ComputeTable, ChebyshevClosedForms) {
    for (const Real amax : {0.1L, 0.5L, 1.0L, 3.0L}) {
        for (int n : {3, 5, 7, 9, 13, 17, 21}) {
            SCOPED_TRACE("n " + std::to_string(n) + " amax " + std::to_string(static_cast<double>(amax)));
            const TableItem item = computed(specifiedItem(n, 1, n, amax, 40));
            const std::vector<C> poles = testing::chebyshevPoles(n, item.epsilon);
            for (int k = 1; k <= n; ++k) {
                const C pole(item.poleRe[k], item.poleIm[k]);
                EXPECT_LT(std::abs(pole - poles[k - 1]) / std::abs(poles[k - 1]), 1e-15L) << k;
            }
            const std::vector<long double> g = testing::chebyshevLadderValues(n, amax);
            EXPECT_REAL_NEAR(item.rg, 1, 1e-14);
            for (int k = 1; k <= n; ++k) {
                const Real value = k % 2 != 0 ? item.ladderC[k] : item.ladderL[k];
                EXPECT_LT(std::fabs(value / g[k] - 1), 1e-14L) << "section " << k;
            }
        }
    }
}

// Every equiripple family against its exact design (Jacobi's functions, or the
// Chebyshev closed forms, at 50 digits) completed on the 100-digit real:
// poles, transmission zeros (also against the closed form's own, normalized on
// the 50-digit real) and ladder elements, relative. The program starts
// from its own 80-bit closed form and keeps it: the largest departures
// measured over these grids are (poles, zeros, ladder)
//   Cauer (1, 1), n 3–21:      4.3E-19, 2.3E-19, 9.8E-19
//   Cauer (0, 2), n 4–20:      2.4E-19, 2.3E-19, 4.3E-19
//   Cauer (2, 2), n 6–18:      1.4E-19, 1.3E-19, 5.4E-19
//   Chebyshev, n 3–21:         1.3E-18, none,    1.3E-18
//   inverse Chebyshev, n 3–21: 1.8E-19, 2.2E-19, 4.0E-18
// (1E-15, 1E-15 and 1E-14 are asked), with the poles and zeros in exact
// conjugate pairs.
TEST_F(ComputeTable, EquirippleFamiliesAgainstTheirExactReferences) {
    state.params.realizeLattice = false;
    struct Family {
        const char* name;
        int first, step;
        int (*px)(int n);
        int (*py)(int n);
        std::optional<testing_support::EllipticDesign> (*exact)(int n, int px, int py, Real alpha);
    };
    const auto elliptic = [](int n, int px, int py, Real alpha) { return testing_support::ellipticReference(n, px, py, alpha); };
    const auto chebyshev = [](int n, int, int, Real alpha) {
        return std::optional(testing_support::chebyshevReference(n, alpha));
    };
    const auto inverse = [](int n, int, int, Real alpha) {
        return std::optional(testing_support::inverseChebyshevReference(n, alpha));
    };
    const Family families[] = {
        {"Cauer (1, 1)", 3, 2, [](int) { return 1; }, [](int) { return 1; }, elliptic},
        {"Cauer (0, 2)", 4, 4, [](int) { return 0; }, [](int) { return 2; }, elliptic},
        {"Cauer (2, 2)", 6, 4, [](int) { return 2; }, [](int) { return 2; }, elliptic},
        {"Chebyshev", 3, 3, [](int n) { return n % 2; }, [](int n) { return n; }, chebyshev},
        {"inverse Chebyshev", 3, 3, [](int n) { return n; }, [](int n) { return n % 2; }, inverse},
    };
    struct Attenuations { Real amax, amin; };
    const Attenuations grid[] = {{0.1L, 60}, {1, 20}, {3, 100}};
    for (const Family& f : families) {
        Departure worst;
        for (int n = f.first; n <= 21; n += f.step) {
            for (const Attenuations& a : grid) {
                SCOPED_TRACE(std::string(f.name) + " n " + std::to_string(n) + " " +
                             std::to_string(static_cast<double>(a.amax)) + "/" + std::to_string(static_cast<double>(a.amin)));
                const TableItem item = computed(specifiedItem(n, f.px(n), f.py(n), a.amax, a.amin));
                const auto exact = f.exact(n, f.px(n), f.py(n), item.alpha);
                ASSERT_TRUE(exact);
                Departure d = departure(item, referenceItem(item, *exact, state.params));
                d.zeros = std::max(d.zeros, departureFromClosedFormZeros(item, *exact));
                EXPECT_LT(d.poles, 1e-15L);
                EXPECT_LT(d.zeros, 1e-15L);
                EXPECT_LT(d.ladder, 1e-14L);
                expectExactSymmetry(item);
                worst.widen(d);
            }
        }
        std::printf("%s: poles %.1Le, zeros %.1Le, ladder %.1Le\n", f.name, worst.poles, worst.zeros, worst.ladder);
    }
}

// A step that gives up during C (the extremum root finder answered "Desistir", or
// a singular system) where the product form cannot go on either (X targets that
// do not alternate in sign): the item gets fresh starting polynomials, the
// following items are skipped and the table is not marked computed.
TEST_F(ComputeTable, GivenUpOptimizationStopsTheTable) {
    struct Case { const char* what; Real rootTolerance, pivotTolerance; const char* keys; const char* message; };
    const Case cases[] = {
        // A zero step tolerance never converges: after 150 iterations the finder asks, S gives up.
        {"root finder given up", 0, 1e-10L, "S", "Problemas de convergência no cálculo das freqüências dos extremos"},
        {"singular system", 1e-13L, 1e30L, "", "Sistema de equaçöes singular"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDefaultToolboxSettings();
        state.tableComputed = false;
        state.table.count = 2;
        state.table.item(1) = specifiedItem(5, 1, 1, 1, 40);
        state.table.item(2) = specifiedItem(3, 1, 1, 1, 40);
        computeTable(state.table, state.params, state.tableComputed);
        ASSERT_TRUE(state.tableComputed);
        ASSERT_NE(state.table.item(1).polyX.a[3], initialPolynomial(5, 1).a[3]);

        state.table.item(2).rg = -7;  // marks "not computed again"
        state.table.item(1).xExtremumValue[1] = -1;  // −1, −1: no product form
        toolboxSettings.rootTolerance = c.rootTolerance;
        toolboxSettings.pivotTolerance = c.pivotTolerance;
        console.clearOutput();
        console.addKeys(c.keys);
        computeTable(state.table, state.params, state.tableComputed);
        const std::string output = console.output();
        EXPECT_EQ(console.keysLeft(), 0u);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_FALSE(state.tableComputed);
        const Polynomial fresh = initialPolynomial(5, 1);
        const Polynomial& x = state.table.item(1).polyX;
        ASSERT_EQ(x.degree, fresh.degree);
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(x.a[i], fresh.a[i]) << i;
        EXPECT_EQ(state.table.item(2).rg, -7);
        EXPECT_EQ(output.find("Filtro no. 2"), std::string::npos) << output;
        EXPECT_EQ(state.table.current, 2) << "the walk ends at the last item";
    }
}

// The same during U: the item stays as the optimization left it and the table stays computed.
TEST_F(ComputeTable, GivenUpRecomputationKeepsTheItem) {
    state.table.count = 1;
    state.table.item(1) = specifiedItem(5, 1, 1, 1, 40);
    computeTable(state.table, state.params, state.tableComputed);
    ASSERT_TRUE(state.tableComputed);
    const Polynomial before = state.table.item(1).polyX;
    state.table.item(1).xExtremumValue[1] = -1;  // −1, −1: no product form
    toolboxSettings.rootTolerance = 0;
    console.addKeys("1\rS");
    recomputeItem(state.table, state.params);
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_TRUE(state.tableComputed);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(state.table.item(1).polyX.a[i], before.a[i]) << i;
    state.table.item(1).xExtremumValue[1] = 1;
    expectZerosNoLongerAsked(state.table.item(1));
}

// E.degree = P.degree (no zero at infinity): both realizations are impossible and
// emptied, the rest of the item and the table stay computed.
TEST_F(ComputeTable, NoZeroAtInfinityEmptiesTheRealizations) {
    state.params.realizeCoupledLattice = true;
    state.table.count = 1;
    TableItem& item = state.table.item(1);
    item = specifiedItem(4, 0, 0, 1, 40);
    item.ladderC.fill(9);
    item.ladderL.fill(9);
    item.lattice[1].count = 5;
    console.clearOutput();
    computeTable(state.table, state.params, state.tableComputed);
    const std::string output = console.output();
    EXPECT_TRUE(state.tableComputed);
    EXPECT_EQ(item.polyE.degree, 4);
    EXPECT_EQ(item.polyP.degree, 4);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(item.ladderC[s] + item.ladderL[s], 0) << s;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(item.lattice[r].count, 0) << r;
    const std::string message = "Realizaçäo duplamente terminada impossível: Näo há zero no infinito";
    const auto first = output.find(message);
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_NE(output.find(message, first + 1), std::string::npos) << "ladder and lattice both report it";
    EXPECT_EQ(output.find("Rede ladder LC d. t. calculada"), std::string::npos);
}

// A failed ladder (no zero can be created with a zero tolerance) empties the
// ladder only; the lattice of the same item is still realized.
TEST_F(ComputeTable, FailedLadderLeavesTheLattice) {
    toolboxSettings.magnitudeTolerance = 0;
    console.clearOutput();
    TableItem item = specifiedItem(5, 1, 1, 1, 40);
    computeItem(item, state.table.current, state.params);
    const std::string output = console.output();
    EXPECT_FALSE(abortFlag);
    EXPECT_NE(output.find("Impossível criar o zero em"), std::string::npos) << output;
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(item.ladderC[s] + item.ladderL[s], 0) << s;
    EXPECT_EQ(item.lattice[1].count, 6);
    EXPECT_EQ(item.lattice[4].count, 10);
}

TEST_F(ComputeTable, LadderOffKeepsItsArraysAndEmptyTableBecomesComputed) {
    state.params.realizeLadder = false;
    TableItem item = specifiedItem(3, 1, 1, 1, 40);
    item.ladderC.fill(9);
    item = computed(item);
    EXPECT_EQ(item.ladderC[2], 9);

    state.table.count = 0;
    computeTable(state.table, state.params, state.tableComputed);
    EXPECT_TRUE(state.tableComputed);
}

// The progress lines of one item, in their order.
TEST_F(ComputeTable, ProgressLinesInOrder) {
    state.table.current = 3;
    console.clearOutput();
    TableItem item = specifiedItem(5, 1, 1, 1, 40);
    computeItem(item, state.table.current, state.params);
    const std::string output = console.output();
    std::size_t at = 0;
    for (const char* line : {"Filtro no. 3", "[-] Otimizando X(w) e Y(w)", "[-] X(w) e Y(w) calculados",
                             "[-] F(s) e P(s) calculados", "[-] Calculando pólos e E(s)", "[-] Pólos calculados",
                             "[-] E(s) calculado", "[-] Calculando zeros", "[-] Zeros calculados",
                             "[-] Rede ladder LC d. t. calculada", "[-] Rede lattice e derivadas calculadas"}) {
        std::string text = line;
        // highlightOut does not show its brackets
        std::erase(text, '[');
        std::erase(text, ']');
        const auto found = output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << output;
        at = found + text.size();
    }
}

// U asks for the item (again below 1 and above count), then the zero of every
// step that is not a tank, again for an answer outside 0..h; 0 removes a pole at
// infinity. Choosing the automatic order gives the automatic ladder.
TEST_F(ComputeTable, RecomputeAsksForTheItemAndEachZero) {
    state.table.count = 2;
    state.table.item(1) = specifiedItem(3, 1, 1, 1, 40);
    state.table.item(2) = specifiedItem(5, 1, 1, 1, 50);
    computeTable(state.table, state.params, state.tableComputed);
    ASSERT_TRUE(state.tableComputed);
    const TableItem automatic = state.table.item(2);
    state.table.item(2).ladderC.fill(0);
    state.table.item(2).ladderL.fill(0);

    console.clearOutput();
    console.addKeys("0\r3\r2\r");     // item 0 and 3 refused, item 2
    console.addKeys("3\r1\r\r0\r");  // zero 3 refused (and kept as the default), zero 1, zero 2 (the default), infinity
    try {
        recomputeItem(state.table, state.params);
    } catch (const ConsoleTerminated&) {
        FAIL() << "more questions than answers:\n" << console.output();
    }
    const std::string output = console.output();
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_TRUE(state.tableComputed);
    EXPECT_EQ(state.table.current, 2);
    auto occurrences = [&](const std::string& text) {
        int count = 0;
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
        return count;
    };
    EXPECT_EQ(occurrences("Recalcular qual ítem dos 2"), 3) << output;
    EXPECT_EQ(occurrences("* Ítem: de 1 a 2"), 2) << output;  // each refusal says why
    EXPECT_EQ(occurrences("Próximo zero (0=infinito)"), 4) << output;
    EXPECT_EQ(occurrences("* Zero: de 0 a 2"), 1) << output;
    EXPECT_EQ(occurrences("Zeros de transmissäo:"), 3) << output;
    // U resumes the optimization from the stored result, which moves the values by ~1E-12.
    const TableItem& item = state.table.item(2);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_REAL_NEAR(item.ladderC[s], automatic.ladderC[s], 1e-10) << s;
        EXPECT_REAL_NEAR(item.ladderL[s], automatic.ladderL[s], 1e-10) << s;
    }
    expectZerosNoLongerAsked(item);
}

}  // namespace
}  // namespace tabelor
