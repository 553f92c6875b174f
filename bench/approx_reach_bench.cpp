// Reach of the optimizations of sym-approx and asym-approx, unattended.
//
// Before the timings it prints, for every specification of two grids, how the
// O command's optimization ended with no keyboard (no key to stop it, nothing
// to answer a dialog): C the coefficient form converged, F it went on in the
// product form and that converged, and otherwise what ended it (N the result
// did not converge, ? a dialog asked for an answer). For each: the pairs (X/Y
// half-step pairs of asym-approx; iterations of sym-approx) of the coefficient form
// path and of the product form, the time of the whole optimization, and the
// largest deviation from the closed-form elliptic design (Boost.Math's Jacobi
// functions at 50 digits): the zeros of X and Y in u, relative, and the
// extremum frequencies, absolute. For the designs held in product form, also
// how far their coefficient listing carries them: the largest difference of
// the zeros of the 80-bit coefficients from the zeros held (in w), and the
// design check on those coefficients (the largest |K/target − 1| at the extrema).
//
// Grids: sym-approx n = 3 … 20 with m = n mod 2; asym-approx n = 3 … 20, odd
// with one zero at the origin on each side, even with none in X and two in Y;
// both over Amax 0.1, 1, 3 dB × Amin 20, 60, 100 dB, with the default targets.
// The figures go to standard error.

#include "asym/optimization_command.h"
#include "asym/profile.h"
#include "common/approx/check/design_check.h"
#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/product/precise_characteristic.h"
#include "common/approx/product/precise_point.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"
#include "sym/optimize_factored.h"
#include "sym/optimize_symmetric.h"
#include "sym/profile.h"
#include "testing/elliptic_reference.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ReferenceReal = testing_support::Wide;

std::unique_ptr<ScriptedConsole> console;

const Real amaxes[] = {0.1L, 1, 3};
const Real amins[] = {20, 60, 100};

struct Spec {
    int n, px, py;
    Real amax, amin;
};

Spec symSpec(int n, Real amax, Real amin) { return {n, n % 2, n % 2, amax, amin}; }
Spec asymSpec(int n, Real amax, Real amin) { return n % 2 ? Spec{n, 1, 1, amax, amin} : Spec{n, 0, 2, amax, amin}; }

Real alphaOf(const Spec& s) {
    return approx::epsilonAlpha(s.amax, s.amin, approx::DecibelExponent::timesOneTenth)->alpha;
}

/// A design as the reach report compares it: zeros of X and Y in u, extremum frequencies.
struct Design {
    std::vector<ReferenceReal> xZeros, yZeros, xExtrema, yExtrema;
};

/// The real zeros in (0, 1) of P(u) with A(w) = w^d·P(u), from A's coefficients
/// taken exactly, by sign changes on a grid and bisection at 50 digits.
std::vector<ReferenceReal> zerosOfCoefficients(const Polynomial& a, int d, int n) {
    std::vector<ReferenceReal> c;
    for (int k = d; k <= n; k += 2) c.push_back(ReferenceReal(k <= a.degree ? a.a[k] : 0));
    const auto p = [&](const ReferenceReal& u) {
        ReferenceReal v = 0;
        for (std::size_t j = c.size(); j-- > 0;) v = v * u + c[j];
        return v;
    };
    std::vector<ReferenceReal> grid;
    for (int i = 1; i < 2000; ++i) grid.push_back(ReferenceReal(i) / 2000);
    for (int i = 1; i <= 40 * 25; ++i) grid.push_back(1 - boost::multiprecision::pow(ReferenceReal(10), -ReferenceReal(i) / 40));
    std::sort(grid.begin(), grid.end());
    std::vector<ReferenceReal> zeros;
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        ReferenceReal lo = grid[i], hi = grid[i + 1];
        const bool loPositive = p(lo) > 0;
        if (loPositive == (p(hi) > 0)) continue;
        for (int it = 0; it < 200; ++it) {
            const ReferenceReal mid = (lo + hi) / 2;
            if ((p(mid) > 0) == loPositive) lo = mid; else hi = mid;
        }
        zeros.push_back((lo + hi) / 2);
    }
    return zeros;
}

std::vector<ReferenceReal> heldZeros(const approx::FactoredSide& side) {
    std::vector<ReferenceReal> z;
    for (const approx::AnchoredPoint& p : side.zeros) z.push_back(ReferenceReal(approx::preciseValue(p)));
    return z;
}

std::vector<ReferenceReal> frequencies(const approx::ExtremumArray& w, int count) {
    std::vector<ReferenceReal> f;
    for (int k = 1; k <= count; ++k) f.push_back(ReferenceReal(w[k]));
    std::sort(f.begin(), f.end());
    return f;
}

double largestRelative(const std::vector<ReferenceReal>& got, const std::vector<ReferenceReal>& ref) {
    if (got.size() != ref.size()) return INFINITY;
    ReferenceReal worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, abs(got[i] - ref[i]) / ref[i]);
    return static_cast<double>(worst);
}

double largestAbsolute(const std::vector<ReferenceReal>& got, const std::vector<ReferenceReal>& ref) {
    if (got.size() != ref.size()) return INFINITY;
    ReferenceReal worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, abs(got[i] - ref[i]));
    return static_cast<double>(worst);
}

/// The largest difference in w of the zeros of the expanded 80-bit
/// coefficients from the zeros held.
double coefficientZeroDeviation(const approx::FactoredState& held, int n) {
    double worst = 0;
    for (const approx::FactoredSide* side : {&held.x, &held.y}) {
        const auto fromCoefficients = zerosOfCoefficients(approx::expandedPolynomial(*side, n), side->originZeros, n);
        const auto zeros = heldZeros(*side);
        if (fromCoefficients.size() != zeros.size()) return INFINITY;
        for (std::size_t i = 0; i < zeros.size(); ++i)
            worst = std::max(worst, static_cast<double>(abs(sqrt(fromCoefficients[i]) - sqrt(zeros[i]))));
    }
    return worst;
}

/// The design check on the expanded 80-bit coefficients of a held design.
double coefficientTargetDeviation(const approx::FactoredState& held, const approx::DesignSpecification& spec) {
    const Polynomial x = approx::expandedPolynomial(held.x, spec.order);
    const Polynomial y = approx::expandedPolynomial(held.y, spec.order);
    const approx::DesignCheck check = approx::checkDesign(x, y, spec, true);
    return check.fault == approx::DesignFault::extremumCount ? INFINITY : static_cast<double>(check.largestDeviation);
}

struct Outcome {
    char path = '?';             ///< C, F, N or ?
    int coefficientPairs = 0, factoredPairs = 0;
    double milliseconds = 0;
    double zeroDeviation = INFINITY, frequencyDeviation = INFINITY;
    double coefficientZeros = 0, coefficientTargets = 0;  ///< product form only
};

approx::DesignSpecification specification(const Spec& s, Real alpha) {
    approx::DesignSpecification spec;
    spec.order = s.n;
    spec.xOriginZeros = s.px;
    spec.yOriginZeros = s.py;
    spec.alpha = alpha;
    approx::setDefaultExtremumTargets(approx::extremumCount(s.n, s.px), spec.xTargets);
    approx::setDefaultExtremumTargets(approx::extremumCount(s.n, s.py), spec.yTargets);
    return spec;
}

void compare(Outcome& o, const Design& d, const Spec& s, Real alpha) {
    const auto ref = testing_support::ellipticReference(s.n, s.px, s.py, alpha);
    if (!ref) return;
    o.zeroDeviation = std::max(largestRelative(d.xZeros, ref->xZeros), largestRelative(d.yZeros, ref->yZeros));
    o.frequencyDeviation =
        std::max(largestAbsolute(d.xExtrema, ref->xExtrema), largestAbsolute(d.yExtrema, ref->yExtrema));
}

Outcome runSym(const Spec& s) {
    Outcome o;
    installToolboxProfile(sym::toolboxProfile());
    toolbox = ToolboxState{};
    console->clearOutput();
    const Real alpha = alphaOf(s);
    const int sCount = approx::extremumCount(s.n, s.px);
    approx::ExtremumArray targets{};
    approx::setDefaultExtremumTargets(sCount, targets);
    regX = approx::chebyshevStart(s.n, s.px);
    const auto start = std::chrono::steady_clock::now();
    sym::OptimizationResult r;
    try {
        r = sym::designSymmetric(s.n, s.px, alpha, 1e-12L, targets, [] { return false; });
    } catch (const ConsoleTerminated&) {
        return o;
    }
    o.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    o.path = !r.met ? 'N' : r.held ? 'F' : 'C';
    Design d;
    if (r.held) {
        d.xZeros = heldZeros(r.held->x);
        d.yZeros = d.xZeros;
    } else {
        Polynomial q = regX;
        q.cte = 1;
        d.xZeros = d.yZeros = zerosOfCoefficients(q, s.px, s.n);
    }
    d.xExtrema = d.yExtrema = frequencies(r.extremumFreq, sCount - 1);
    compare(o, d, s, alpha);
    // The coefficients of the design in product form, whichever path the O command took.
    const sym::FactoredSymmetricResult f = sym::iterateSymmetricFactored(s.n, s.px, alpha, 1e-12L, targets,
                                                                         [] { return false; }, 0);
    const approx::FactoredState design{f.q, f.q, f.extrema, f.extrema};
    o.coefficientZeros = coefficientZeroDeviation(design, s.n);
    o.coefficientTargets = coefficientTargetDeviation(design, specification(s, alpha));
    o.coefficientPairs = r.iterations - r.factoredIterations;
    o.factoredPairs = r.factoredIterations;
    return o;
}

/// asym-approx's state as its O command leaves it before the optimization.
asym::AsymState asymState(const Spec& s) {
    asym::AsymState state;
    state.order = static_cast<std::int16_t>(s.n);
    state.originZeros = static_cast<std::int16_t>(s.px);
    state.infinityZeros = static_cast<std::int16_t>(s.py);
    state.amax = s.amax;
    state.amin = s.amin;
    const auto ea = approx::epsilonAlpha(s.amax, s.amin, approx::DecibelExponent::timesOneTenth);
    state.epsilon = ea->epsilon;
    state.alpha = ea->alpha;
    asym::initializeSide(state, asym::Side::x);
    asym::initializeSide(state, asym::Side::y);
    return state;
}

Outcome runAsym(const Spec& s) {
    Outcome o;
    installToolboxProfile(asym::toolboxProfile());
    toolbox = ToolboxState{};
    console->clearOutput();
    asym::AsymState state = asymState(s);
    const auto start = std::chrono::steady_clock::now();
    asym::OptimizationOutcome r;
    try {
        r = asym::alternateHalfSteps(state, [] { return false; });
    } catch (const ConsoleTerminated&) {
        return o;
    }
    o.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    o.path = !r.met() ? 'N' : r.productForm ? 'F' : 'C';
    Design d;
    if (state.result.held) {
        d.xZeros = heldZeros(state.result.held->design.x);
        d.yZeros = heldZeros(state.result.held->design.y);
    } else {
        d.xZeros = zerosOfCoefficients(state.polyX, s.px, s.n);
        d.yZeros = zerosOfCoefficients(state.polyY, s.py, s.n);
    }
    d.xExtrema = frequencies(state.xExtremumFreq, approx::extremumCount(s.n, s.px) - 1);
    d.yExtrema = frequencies(state.yExtremumFreq, approx::extremumCount(s.n, s.py) - 1);
    compare(o, d, s, state.alpha);
    // The coefficients of the design in product form, whichever path the O command took.
    const approx::DesignSpecification spec = specification(s, state.alpha);
    approx::FactoredState design = approx::initialFactoredState(s.n, s.px, s.py);
    approx::FactoredSettings settings;
    settings.settle = {1e-12L, approx::SettleComparison::moveNotAboveTolerance, {"δ"}};
    approx::optimizeFactored(spec, design, settings);
    o.coefficientZeros = coefficientZeroDeviation(design, s.n);
    o.coefficientTargets = coefficientTargetDeviation(design, spec);
    o.coefficientPairs = r.pairs - r.factoredPairs;
    o.factoredPairs = r.factoredPairs;
    return o;
}

struct Summary {
    int total = 0, coefficient = 0, factored = 0;
    int mostPairs = 0;
    double slowest = 0, worstZeros = 0, worstFrequencies = 0;
    int firstCoefficientOrderLost = 0;     ///< the lowest order whose coefficients miss the zeros beyond 5E-19 in w
    int firstCoefficientOrderMissed = 0;   ///< the lowest order whose coefficients miss a target beyond 1E-6
    std::array<double, 21> orderZeros{}, orderTargets{};  ///< per order, the largest of either
};

void add(Summary& sum, const Outcome& o, int n) {
    ++sum.total;
    if (o.path == 'C') ++sum.coefficient;
    if (o.path == 'F') ++sum.factored;
    if (o.path == 'C' || o.path == 'F') {
        sum.mostPairs = std::max({sum.mostPairs, o.coefficientPairs, o.factoredPairs});
        sum.slowest = std::max(sum.slowest, o.milliseconds);
        sum.worstZeros = std::max(sum.worstZeros, o.zeroDeviation);
        sum.worstFrequencies = std::max(sum.worstFrequencies, o.frequencyDeviation);
    }
    sum.orderZeros[n] = std::max(sum.orderZeros[n], o.coefficientZeros);
    sum.orderTargets[n] = std::max(sum.orderTargets[n], o.coefficientTargets);
    {
        if (o.coefficientZeros > 5e-19 && (sum.firstCoefficientOrderLost == 0 || n < sum.firstCoefficientOrderLost))
            sum.firstCoefficientOrderLost = n;
        if (!(o.coefficientTargets <= 1e-6) &&
            (sum.firstCoefficientOrderMissed == 0 || n < sum.firstCoefficientOrderMissed))
            sum.firstCoefficientOrderMissed = n;
    }
}

void printGrid(const char* name, Spec (*specOf)(int, Real, Real), Outcome (*run)(const Spec&)) {
    std::fprintf(stderr,
                 "%s reach: path (C coefficient form, F product form, N not converged, ? a dialog asked) pairs (coefficient form +"
                 " product form) time/ms | deviation from the elliptic design: zeros (relative) frequencies"
                 " (absolute) | the product form's design in 80-bit coefficients: zeros (in w) targets\n", name);
    Summary sum;
    for (int n = 3; n <= 20; ++n) {
        for (const Real amax : amaxes) {
            for (const Real amin : amins) {
                const Spec s = specOf(n, amax, amin);
                const Outcome o = run(s);
                add(sum, o, n);
                std::fprintf(stderr, "n %2d amax %3.1f amin %3.0f: %c %5d+%-5d %8.2f | %8.1e %8.1e", n,
                             static_cast<double>(amax), static_cast<double>(amin), o.path, o.coefficientPairs,
                             o.factoredPairs, o.milliseconds, o.zeroDeviation, o.frequencyDeviation);
                std::fprintf(stderr, " | %8.1e %8.1e", o.coefficientZeros, o.coefficientTargets);
                std::fprintf(stderr, "\n");
            }
        }
    }
    std::fprintf(stderr,
                 "%s: %d of %d converge unattended (%d in the coefficient form, %d in product form); most pairs %d; slowest %.1f ms;"
                 " largest deviation: zeros %.1e, frequencies %.1e; the product form's coefficient listing misses its"
                 " zeros beyond the 18th decimal from order %d, a target beyond 1E-6 from order %d\n",
                 name, sum.coefficient + sum.factored, sum.total, sum.coefficient, sum.factored, sum.mostPairs,
                 sum.slowest, sum.worstZeros, sum.worstFrequencies, sum.firstCoefficientOrderLost,
                 sum.firstCoefficientOrderMissed);
    std::fprintf(stderr, "%s: the coefficient listing of the product form's design, per order: largest zero deviation"
                 " (in w) / largest |K/target - 1| at the extrema (inf: zeros or extrema lost)\n", name);
    for (int n = 3; n <= 20; ++n)
        std::fprintf(stderr, "  n %2d: %8.1e / %8.1e\n", n, sum.orderZeros[n], sum.orderTargets[n]);
    std::fprintf(stderr, "\n");
}

// The O command's optimization alone, at 1 dB / 60 dB.
void BM_SymOrder(benchmark::State& st) {
    const Spec s = symSpec(static_cast<int>(st.range(0)), 1, 60);
    installToolboxProfile(sym::toolboxProfile());
    const Real alpha = alphaOf(s);
    approx::ExtremumArray targets{};
    approx::setDefaultExtremumTargets(approx::extremumCount(s.n, s.px), targets);
    for (auto _ : st) {
        toolbox = ToolboxState{};
        console->clearOutput();
        regX = approx::chebyshevStart(s.n, s.px);
        benchmark::DoNotOptimize(sym::designSymmetric(s.n, s.px, alpha, 1e-12L, targets, [] { return false; }).met);
    }
}
BENCHMARK(BM_SymOrder)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_AsymOrder(benchmark::State& st) {
    const Spec s = asymSpec(static_cast<int>(st.range(0)), 1, 60);
    installToolboxProfile(asym::toolboxProfile());
    for (auto _ : st) {
        toolbox = ToolboxState{};
        console->clearOutput();
        asym::AsymState state = asymState(s);
        benchmark::DoNotOptimize(asym::alternateHalfSteps(state, [] { return false; }).pairs);
    }
}
BENCHMARK(BM_AsymOrder)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    consoleInit();
    // The programs' traps would end them at the first fault; a fault here shows as a deviation.
    fedisableexcept(FE_ALL_EXCEPT);
    console = std::make_unique<ScriptedConsole>("");
    printGrid("sym-approx", symSpec, runSym);
    printGrid("asym-approx", asymSpec, runAsym);
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
