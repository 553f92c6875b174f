// The closed-form start per design: the zeros of X and Y with their
// complements, the extremum frequencies and the passband edge of an
// equiripple specification, from its order, zero counts and α.
//
// Timed over the odd Cauer reach grid (orders 3–21 × Amax 0.1, 0.5, 1, 3 dB ×
// Amin 20–100 dB, the 200 specifications of tabelor_reach_bench), the even
// Cauer cases (orders 4–20, zeros (0, 2), (0, 0), (2, 0), (2, 2)), by order,
// and over the designs of the 100-filter table (bench/hundred_filters.txt,
// those a closed form covers) for the side-by-side with scipy's prototypes
// (bench/scipy_side_by_side.py). "per_design" is the time of one design.

#include "common/approx/closed_form/closed_form_start.h"
#include "common/approx/epsilon_alpha.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "tabelor/approx/profile.h"
#include "tabelor/shell/specfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

namespace {

using approx::closedFormStart;

struct Specification {
    int n, px, py;
    Real alpha;
};

Real alphaOf(Real amax, Real amin) {
    return approx::epsilonAlpha(amax, amin, approx::DecibelExponent::divideByTen)->alpha;
}

std::vector<Specification> gridOf(int firstOrder, int lastOrder, int px, int py) {
    std::vector<Specification> specs;
    for (int n = firstOrder; n <= lastOrder; n += 2) {
        for (const Real amax : {0.1L, 0.5L, 1.0L, 3.0L}) {
            for (const Real amin : {20.0L, 40.0L, 60.0L, 80.0L, 100.0L}) specs.push_back({n, px, py, alphaOf(amax, amin)});
        }
    }
    return specs;
}

std::vector<Specification> evenGrid() {
    std::vector<Specification> specs;
    for (const auto& [px, py] : {std::pair{0, 2}, {0, 0}, {2, 0}, {2, 2}}) {
        const auto grid = gridOf(4, 20, px, py);
        specs.insert(specs.end(), grid.begin(), grid.end());
    }
    return specs;
}

/// The designs of the 100-filter table that a closed form covers.
std::vector<Specification> hundredFilterTable() {
    const auto console = std::make_unique<ScriptedConsole>("");
    tabelor::FilterTable table;
    tabelor::createTable(table);
    bool computed = false;
    std::vector<Specification> specs;
    if (tabelor::readSpecificationFile(FILTER_SOURCE_DIR "/bench/hundred_filters.txt", table, computed) !=
        tabelor::SpecReadResult::ok) {
        return specs;
    }
    for (int i = 1; i <= table.count; ++i) {
        const tabelor::TableItem& item = table.item(i);
        if (closedFormStart(item.order, item.originZeros, item.infinityZeros, item.alpha)) {
            specs.push_back({item.order, item.originZeros, item.infinityZeros, item.alpha});
        }
    }
    return specs;
}

void timeDesigns(benchmark::State& state, const std::vector<Specification>& specs) {
    if (specs.empty()) {
        state.SkipWithError("no designs");
        return;
    }
    for (auto _ : state) {
        for (const Specification& s : specs) benchmark::DoNotOptimize(closedFormStart(s.n, s.px, s.py, s.alpha));
    }
    state.counters["designs"] = static_cast<double>(specs.size());
    state.counters["per_design"] = benchmark::Counter(static_cast<double>(specs.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void BM_ClosedFormOddCauerReachGrid(benchmark::State& state) {
    static const auto specs = gridOf(3, 21, 1, 1);
    timeDesigns(state, specs);
}
BENCHMARK(BM_ClosedFormOddCauerReachGrid)->Unit(benchmark::kMicrosecond);

void BM_ClosedFormEvenCauerGrid(benchmark::State& state) {
    static const auto specs = evenGrid();
    timeDesigns(state, specs);
}
BENCHMARK(BM_ClosedFormEvenCauerGrid)->Unit(benchmark::kMicrosecond);

void BM_ClosedFormOddCauerByOrder(benchmark::State& state) {
    timeDesigns(state, {{static_cast<int>(state.range(0)), 1, 1, alphaOf(0.5L, 60)}});
}
BENCHMARK(BM_ClosedFormOddCauerByOrder)->DenseRange(3, 21, 6)->Unit(benchmark::kMicrosecond);

void BM_ClosedFormChebyshevByOrder(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    timeDesigns(state, {{n, n % 2, n, alphaOf(0.5L, 60)}});
}
BENCHMARK(BM_ClosedFormChebyshevByOrder)->DenseRange(3, 21, 6)->Unit(benchmark::kMicrosecond);

void BM_ClosedFormHundredFilterTable(benchmark::State& state) {
    static const auto specs = hundredFilterTable();
    timeDesigns(state, specs);
}
BENCHMARK(BM_ClosedFormHundredFilterTable)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    consoleInit(tabelor::terminationTexts());
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
