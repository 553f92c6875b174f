#include "tabelor/approx/compute_table.h"

#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/precise_item.h"
#include "tabelor/model/state.h"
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

// amax = 10·log10 2 makes ε = 1: poles on the unit circle, ladder 2·sin((2k − 1)π/2n),
// for every order the table holds. The orders whose E(s)E(−s) is real along the ray of
// the pole finder's default start −1.1 + 1.1j (8, 11, 16, 17, 24, 27, 30–33, 40) reach
// their poles by the restart off that ray; from order 15 on the 80-bit ladder loses
// digits and the realization goes to a wider real.
TEST_F(ComputeTable, ButterworthClosedFormsToOrder40) {
    const Real amax = 10 * std::log10(2.0L);
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("n " + std::to_string(n));
        const TableItem item = computed(specifiedItem(n, n, n, amax, 40));
        const std::vector<C> poles = testing::butterworthPoles(n);
        for (int k = 1; k <= n; ++k) {
            EXPECT_REAL_NEAR(item.poleRe[k], poles[k - 1].real(), 1e-15);
            EXPECT_REAL_NEAR(item.poleIm[k], poles[k - 1].imag(), 1e-15);
        }
        EXPECT_REAL_NEAR(item.rg, 1, 1e-14);
        EXPECT_REAL_NEAR(item.rl, 1, 1e-14);
        for (int k = 1; k <= n; ++k) {
            const Real g = 2 * std::sin((2 * k - 1) * std::numbers::pi_v<Real> / (2 * n));
            const Real value = k % 2 != 0 ? item.ladderC[k] : item.ladderL[k];
            const Real other = k % 2 != 0 ? item.ladderL[k] : item.ladderC[k];
            EXPECT_LT(static_cast<double>(std::fabs(value / g - 1)), 1e-12) << "section " << k;
            EXPECT_EQ(other, 0) << "section " << k;
        }
    }
}

// Chebyshev: all transmission zeros at infinity and targets ±1; the classical
// poles and (odd n, equal terminations) the classical ladder values.
TEST_F(ComputeTable, ChebyshevClosedForms) {
    for (const Real amax : {0.1L, 0.5L, 1.0L, 3.0L}) {
        for (int n : {3, 5, 7, 9, 13, 17, 21}) {
            SCOPED_TRACE("n " + std::to_string(n) + " amax " + std::to_string(static_cast<double>(amax)));
            const TableItem item = computed(specifiedItem(n, 1, n, amax, 40));
            const std::vector<C> poles = testing::chebyshevPoles(n, item.epsilon);
            // The classical optimization stops once no extremum frequency moves by
            // more than 1E-11: the function, and so its poles, is that close to
            // the equiripple one (3E-15 at order 17), not closer.
            for (int k = 1; k <= n; ++k) {
                EXPECT_REAL_NEAR(item.poleRe[k], poles[k - 1].real(), 1e-13);
                EXPECT_REAL_NEAR(item.poleIm[k], poles[k - 1].imag(), 1e-13);
            }
            const std::vector<long double> g = testing::chebyshevLadderValues(n, amax);
            EXPECT_REAL_NEAR(item.rg, 1, 1e-12);
            for (int k = 1; k <= n; ++k) {
                const Real value = k % 2 != 0 ? item.ladderC[k] : item.ladderL[k];
                EXPECT_LT(static_cast<double>(std::fabs(value / g[k] - 1)), 1e-12) << "section " << k;
            }
        }
    }
}

// Cauer filters against the elliptic closed form (odd orders with one zero at
// each end, even orders with zeros 0 and 2): transmission zeros and poles, the
// latter from a 100-digit factorization of the closed-form function. The
// classical optimization stops once no extremum frequency moves by 1E-11: its
// zeros are within 1E-10, its poles within 5E-10. Where it gives up the
// product form goes on to stagnation: within 1E-15 both.
TEST_F(ComputeTable, CauerClosedFormsToOrder21) {
    struct Case { int n; Real amax, amin; };
    const Case cases[] = {{3, 1, 40}, {5, 0.1L, 60}, {7, 3, 20}, {9, 0.5L, 80}, {11, 1, 60}, {13, 0.1L, 100},
                          {15, 3, 40}, {17, 1, 80}, {19, 0.5L, 20}, {21, 3, 20}, {21, 0.1L, 100},
                          {4, 1, 40}, {8, 0.5L, 60}, {12, 3, 80}, {16, 0.1L, 40}, {20, 1, 20}};
    for (const Case& c : cases) {
        const int px = c.n % 2 != 0 ? 1 : 0, py = c.n % 2 != 0 ? 1 : 2;
        SCOPED_TRACE("n " + std::to_string(c.n) + " " + std::to_string(static_cast<double>(c.amax)) + "/" +
                     std::to_string(static_cast<double>(c.amin)));
        console.clearOutput();
        const TableItem item = computed(specifiedItem(c.n, px, py, c.amax, c.amin));
        const bool productForm = console.output().find("Continuando pela forma fatorada") != std::string::npos;
        const Real zeroTolerance = productForm ? 1e-15L : 1e-10L, poleTolerance = productForm ? 1e-15L : 5e-10L;
        const auto exact = testing_support::cauerDesign(c.n, px, py, c.amax, c.amin);
        ASSERT_TRUE(exact);
        const std::vector<Real> zeros = testing_support::normalizedTransmissionZeros(*exact);
        std::vector<Real> found;
        for (int k = 1; k <= item.polyP.degree; ++k) {
            if (item.zeroIm[k] > 0) found.push_back(item.zeroIm[k]);
        }
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found.size(), zeros.size());
        for (std::size_t i = 0; i < zeros.size(); ++i) EXPECT_LT(std::fabs(found[i] / zeros[i] - 1), zeroTolerance) << i;
        const approx::FactoredState closed = testing_support::heldEllipticDesign(*exact, px, py);
        const PreciseOutcome reference = computePreciseItem(item, closed, true);
        ASSERT_TRUE(reference.item);
        const auto& poles = reference.item->realization.poles;
        for (int k = 1; k <= c.n; ++k) {
            const Real re = static_cast<Real>(poles.re[k]), im = static_cast<Real>(poles.im[k]);
            EXPECT_LT(std::hypot(item.poleRe[k] - re, item.poleIm[k] - im) / std::hypot(re, im), poleTolerance) << k;
        }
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
