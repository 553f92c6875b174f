// Speed and reach of the tabelor table computation.
//
// Before the timings it prints, for Cauer specifications of order 3 to 20
// (odd orders with one zero at each end, even orders with zeros 0 and 2;
// amax 0.1 to 3 dB, amin 20 to 100 dB), how many X/Y optimization pairs the
// driver's loop needs from the starting polynomials, or why it does not get
// there on its own (a given-up root finder, a singular system, no settling
// within the cap, or an arithmetic fault that the traps of the program would
// turn into its end), and the time of one complete item.
//
// The console output of the computation goes to /dev/null; the figures go to
// standard error. Standard input is a stream of "S" answers, so that a root
// finder that asks whether to give up is answered yes (counted as not converged).

#include "approx/compute_table.h"
#include "approx/optimize_characteristic.h"
#include "console/console.h"
#include "poly/toolbox.h"
#include "shell/state.h"
#include "shell/table.h"

#include <benchmark/benchmark.h>

#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tabelor;

namespace {

// More pairs than any converging specification needs by far; past it the loop counts as not settling.
constexpr int pairCap = 400;

TableItem specifiedItem(int n, int originZeros, int infinityZeros, Real amax, Real amin) {
    TableItem item;
    item.order = static_cast<std::int16_t>(n);
    item.originZeros = static_cast<std::int16_t>(originZeros);
    item.infinityZeros = static_cast<std::int16_t>(infinityZeros);
    item.amax = amax;
    item.amin = amin;
    deriveEpsilonAlpha(item);
    item.polyX = initialPolynomial(n, originZeros);
    item.polyY = initialPolynomial(n, infinityZeros);
    initialExtremumValues(n, originZeros, item.xExtremumValue);
    initialExtremumValues(n, infinityZeros, item.yExtremumValue);
    resetExtremumFreqs(n, originZeros, item.xExtremumFreq);
    resetExtremumFreqs(n, infinityZeros, item.yExtremumFreq);
    return item;
}

TableItem cauerItem(int n, Real amax, Real amin) {
    return n % 2 != 0 ? specifiedItem(n, 1, 1, amax, amin) : specifiedItem(n, 0, 2, amax, amin);
}

constexpr int arithmeticFaults = FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO;

// Runs the driver's optimization loop with a cap. Returns the number of pairs,
// or a negative code: −1 given up / singular, −2 no settling, −3 arithmetic fault.
int pairsToConverge(TableItem item) {
    std::feclearexcept(FE_ALL_EXCEPT);
    abortFlag = false;
    workingRootTolerance = toolboxSettings.rootTolerance;
    for (int pair = 1; pair <= pairCap; ++pair) {
        converged = true;
        optimizeCharacteristic(item.polyX, item.polyY, item.xExtremumValue, item.xExtremumFreq,
                               item.order, item.originZeros, item.alpha);
        if (!abortFlag)
            optimizeCharacteristic(item.polyY, item.polyX, item.yExtremumValue, item.yExtremumFreq,
                                   item.order, item.infinityZeros, item.alpha);
        if (std::fetestexcept(arithmeticFaults)) return -3;
        if (abortFlag) return -1;
        if (converged) return pair;
    }
    return -2;
}

// Microseconds of one computeItem (mean over a few runs), or −3 on an arithmetic fault.
double microsecondsPerItem(const TableItem& specified) {
    constexpr int runs = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r) {
        TableItem item = specified;
        std::feclearexcept(FE_ALL_EXCEPT);
        computeItem(item);
        if (std::fetestexcept(arithmeticFaults)) return -3;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(elapsed).count() / runs;
}

void printReach() {
    const Real amaxes[] = {0.1L, 0.5L, 1, 3};
    const Real amins[] = {20, 40, 60, 80, 100};
    std::fprintf(stderr, "Cauer reach: pairs to converge (G given up, N no settling in %d pairs, F arithmetic fault)"
                         " / microseconds per item\n", pairCap);
    for (int n = 3; n <= 20; ++n) {
        for (const Real amax : amaxes) {
            std::fprintf(stderr, "n %2d amax %3.1f:", n, static_cast<double>(amax));
            for (const Real amin : amins) {
                const TableItem item = cauerItem(n, amax, amin);
                const int pairs = pairsToConverge(item);
                std::string cell;
                if (pairs == -1) cell = "G";
                else if (pairs == -2) cell = "N";
                else if (pairs == -3) cell = "F";
                else {
                    const double us = microsecondsPerItem(item);
                    cell = std::to_string(pairs) + "/" + (us < 0 ? std::string("F") : std::to_string(static_cast<int>(us)));
                }
                std::fprintf(stderr, "  amin %3d: %-10s", static_cast<int>(amin), cell.c_str());
            }
            std::fprintf(stderr, "\n");
        }
    }
}

void BM_CauerItem(benchmark::State& st) {
    const TableItem specified = cauerItem(static_cast<int>(st.range(0)), 0.5L, 60);
    if (pairsToConverge(specified) < 0) {
        st.SkipWithError("does not converge");
        return;
    }
    for (auto _ : st) {
        TableItem item = specified;
        computeItem(item);
        benchmark::DoNotOptimize(item.polyE.a[0]);
    }
}
BENCHMARK(BM_CauerItem)->DenseRange(3, 20)->Unit(benchmark::kMicrosecond);

// 100 mixed filters: Cauer, Chebyshev, Butterworth, inverse-Chebyshev-like and
// intermediate zero counts, orders 3 to 12, every realization on.
std::vector<TableItem> mixedTable() {
    std::vector<TableItem> items;
    const Real amaxes[] = {0.1L, 0.5L, 1, 2};
    const Real amins[] = {30, 45, 60, 75};
    for (int i = 0; items.size() < 100; ++i) {
        const int n = 3 + i % 10;
        const Real amax = amaxes[i % 4];
        const Real amin = amins[(i / 4) % 4];
        const int kind = (i / 10) % 5;
        const bool odd = n % 2 != 0;
        switch (kind) {
            case 0: items.push_back(cauerItem(n, amax, amin)); break;
            case 1: items.push_back(specifiedItem(n, odd ? 1 : 0, n, amax, amin)); break;   // Chebyshev
            case 2: items.push_back(specifiedItem(n, n, n, amax, amin)); break;             // Butterworth
            case 3: items.push_back(specifiedItem(n, n, odd ? 1 : 2, amax, amin)); break;   // inverse Chebyshev
            default: items.push_back(specifiedItem(n, odd ? 1 : 0, odd ? 3 : 4, amax, amin)); break;
        }
    }
    return items;
}

void BM_MixedTable100(benchmark::State& st) {
    const std::vector<TableItem> items = mixedTable();
    // The driver loops until the frequencies settle: a table item that never
    // settles would hang the timing.
    for (const TableItem& item : items) {
        if (pairsToConverge(item) < 0) {
            st.SkipWithError("an item of the table does not converge");
            return;
        }
    }
    state.params.realizeLattice = state.params.realizeCoupledLattice = state.params.realizeUncoupledLattice = true;
    state.table.capacity = 100;
    state.table.items.assign(101, TableItem{});
    for (auto _ : st) {
        state.table.count = 100;
        for (int i = 1; i <= 100; ++i) state.table.item(i) = items[static_cast<std::size_t>(i - 1)];
        state.tableComputed = false;
        computeTable();
        if (!state.tableComputed) {
            st.SkipWithError("the table did not compute");
            return;
        }
    }
    state.params = Parameters{};
}
BENCHMARK(BM_MixedTable100)->Unit(benchmark::kMillisecond);

// Standard input: a file of "S" answers; standard output: /dev/null.
void redirectStandardStreams() {
    char path[] = "/tmp/tabelor_bench_keysXXXXXX";
    const int keys = mkstemp(path);
    const std::string answers(1 << 16, 'S');
    if (write(keys, answers.data(), answers.size()) < 0) std::perror("keys");
    lseek(keys, 0, SEEK_SET);
    dup2(keys, 0);
    close(keys);
    unlink(path);
    const int sink = open("/dev/null", O_WRONLY);
    dup2(sink, 1);
    close(sink);
}

}  // namespace

int main(int argc, char** argv) {
    redirectStandardStreams();
    consoleInit(ProgramKind::tabelor);
    // The program's traps would end it at the first fault; here faults are counted instead.
    fedisableexcept(FE_ALL_EXCEPT);
    setDefaultToolboxSettings();
    createTable(state.table);
    printReach();
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
