// Speed of the toolbox's heavy operations: both root finders on degree 40 and
// a 20-equation solve, each expected well under a millisecond.

#include "common/console/scripted_console.h"
#include "common/poly/linsolve.h"
#include "common/poly/polynomial.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "testing/toolbox.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using Complex = std::complex<Real>;

/// The monic polynomial with the given roots (complex ones with their conjugates).
Polynomial fromRoots(const std::vector<Complex>& roots) {
    setXFromRoots(roots);
    return regX;
}

// Real roots in ± pairs, as the extremum polynomials Bairstow serves have them.
Polynomial extremumLikeDegree40() {
    std::vector<Complex> roots;
    for (int k = 1; k <= 20; ++k) {
        roots.push_back(2 * (k - 0.5L) / 20);
        roots.push_back(-2 * (k - 0.5L) / 20);
    }
    return fromRoots(roots);
}

// E(s)E(−s) of order 20: the poles Newton serves, mirrored into the right half-plane.
Polynomial polesLikeDegree40() {
    std::vector<Complex> roots;
    const Real pi = std::numbers::pi_v<Real>;
    for (int k = 1; k <= 10; ++k) {
        const Complex pole = std::polar(0.9L + 0.01L * k, pi / 2 + (2 * k - 1) * pi / 40);
        roots.push_back(pole);
        roots.push_back(-pole);
    }
    return fromRoots(roots);
}

void BM_BairstowDegree40(benchmark::State& state) {
    toolboxSettings = ToolboxSettings{};
    workingRootTolerance = toolboxSettings.rootTolerance;
    regX = extremumLikeDegree40();
    for (auto _ : state) {
        benchmark::DoNotOptimize(findRootsBairstow());
        benchmark::DoNotOptimize(rootList);
    }
    if (!rootsFound) state.SkipWithError("Bairstow did not finish");
}
BENCHMARK(BM_BairstowDegree40)->Unit(benchmark::kMicrosecond);

void BM_NewtonDegree40(benchmark::State& state) {
    toolboxSettings = ToolboxSettings{};
    regX = polesLikeDegree40();
    ScriptedConsole console("");  // the progress indices go to memory
    for (auto _ : state) {
        findRootsNewton(true);
        benchmark::DoNotOptimize(rootList);
        console.clearOutput();
    }
}
BENCHMARK(BM_NewtonDegree40)->Unit(benchmark::kMicrosecond);

void BM_SolveTwentyEquations(benchmark::State& state) {
    toolboxSettings = ToolboxSettings{};
    constexpr int k = 20;
    LinearSystem original;
    for (int i = 1; i <= k; ++i) {
        for (int j = 1; j <= k + 1; ++j) original.m[i][j] = 1.0L / (i + j - 1) + (i == j ? 1 : 0);
    }
    for (auto _ : state) {
        LinearSystem system = original;
        benchmark::DoNotOptimize(solveLinearSystem(system, k));
        benchmark::DoNotOptimize(system);
    }
    if (abortFlag) state.SkipWithError("singular");
}
BENCHMARK(BM_SolveTwentyEquations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
