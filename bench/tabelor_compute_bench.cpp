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
// The computation runs on the console kit's in-memory console with no keys: a
// root finder that stops to ask the user for help ends the item there, and the
// item is counted as not converging without help (G: the extremum-frequency
// finder of the optimization, P: the pole finder, Z: the zero finder). The
// figures go to standard error.

#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/compute_table.h"
#include "tabelor/approx/optimize_item.h"
#include "tabelor/approx/profile.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "testing/tabelor_items.h"

#include <benchmark/benchmark.h>

#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace tabelor;

namespace {

// More pairs than any converging specification needs by far; past it the loop counts as not settling.
constexpr int pairCap = 400;

using testing::specifiedItem;

// The parameters at start-up: every item below is computed with them.
const Parameters defaultParameters{};

TableItem cauerItem(int n, Real amax, Real amin) {
    return n % 2 != 0 ? specifiedItem(n, 1, 1, amax, amin) : specifiedItem(n, 0, 2, amax, amin);
}

constexpr int arithmeticFaults = FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO;

// The in-memory console of the whole run (no keys: a question ends the item).
std::unique_ptr<ScriptedConsole> console;

// What stopped an item: "" when it completed.
std::string failureOf(const std::string& output) {
    if (output.find("cálculo das freqüências dos extremos") != std::string::npos) return "G";
    if (output.find("Problemas de convergência em cálculo de raízes") != std::string::npos)
        return output.find("Calculando zeros") != std::string::npos ? "Z" : "P";
    return "?";
}

// Runs the driver's optimization loop with a cap. Returns the number of pairs, or
// 0 with the reason: "G"/"S" (given up, singular), "N" (no settling), "F" (arithmetic fault).
int pairsToConverge(TableItem item, std::string& failure) {
    std::feclearexcept(FE_ALL_EXCEPT);
    console->clearOutput();
    abortFlag = false;
    workingRootTolerance = toolboxSettings.rootTolerance;
    try {
        approx::AlternationSettings settings = optimizationSettings(item, defaultParameters.optimizationTolerance);
        // The cap stands in for a key pressed after pairCap pairs.
        int pairs = 0;
        settings.keyWaiting = [&pairs] { return ++pairs >= pairCap; };
        const approx::SidePair sides{item.polyX, item.polyY, item.xExtremumValue, item.yExtremumValue,
                                     item.xExtremumFreq, item.yExtremumFreq};
        const approx::AlternationResult result = approx::alternateSides(sides, settings);
        if (std::fetestexcept(arithmeticFaults)) { failure = "F"; return 0; }
        if (result.end == approx::AlternationEnd::singularSystem) { failure = "S"; return 0; }
        if (result.end == approx::AlternationEnd::settled) return result.pairs;
    } catch (const ConsoleTerminated&) {
        failure = failureOf(console->output());
        return 0;
    }
    failure = "N";
    return 0;
}

// One complete computeItem; "" when it completed without help and without a fault.
std::string computeOnce(const TableItem& specified) {
    TableItem item = specified;
    std::feclearexcept(FE_ALL_EXCEPT);
    console->clearOutput();
    try {
        computeItem(item, 1, defaultParameters);
    } catch (const ConsoleTerminated&) {
        return failureOf(console->output());
    }
    if (abortFlag) return "S";
    if (std::fetestexcept(arithmeticFaults)) return "F";
    return "";
}

// Microseconds of one computeItem (mean over a few runs).
double microsecondsPerItem(const TableItem& specified) {
    constexpr int runs = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r) {
        TableItem item = specified;
        console->clearOutput();
        computeItem(item, 1, defaultParameters);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(elapsed).count() / runs;
}

void printReach() {
    const Real amaxes[] = {0.1L, 0.5L, 1, 3};
    const Real amins[] = {20, 40, 60, 80, 100};
    std::fprintf(stderr,
                 "Cauer reach: X/Y pairs to converge / microseconds per item; or what stopped it (G extremum finder"
                 " asks for help, S singular system, N no settling in %d pairs, F arithmetic fault, P pole finder"
                 " asks for help, Z zero finder asks for help)\n", pairCap);
    int total = 0, complete = 0;
    for (int n = 3; n <= 20; ++n) {
        for (const Real amax : amaxes) {
            std::fprintf(stderr, "n %2d amax %3.1f:", n, static_cast<double>(amax));
            for (const Real amin : amins) {
                const TableItem item = cauerItem(n, amax, amin);
                std::string cell;
                const int pairs = pairsToConverge(item, cell);
                if (pairs > 0) {
                    cell = computeOnce(item);
                    if (cell.empty()) {
                        ++complete;
                        cell = std::to_string(pairs) + "/" + std::to_string(static_cast<int>(microsecondsPerItem(item)));
                    } else {
                        cell = std::to_string(pairs) + "/" + cell;
                    }
                }
                ++total;
                std::fprintf(stderr, " %3d:%-9s", static_cast<int>(amin), cell.c_str());
            }
            std::fprintf(stderr, "\n");
        }
    }
    std::fprintf(stderr, "%d of %d specifications complete without help\n\n", complete, total);
}

void BM_CauerItem(benchmark::State& st) {
    const TableItem specified = cauerItem(static_cast<int>(st.range(0)), 0.1L, 100);
    std::string failure;
    if (pairsToConverge(specified, failure) == 0 || !computeOnce(specified).empty()) {
        st.SkipWithError("does not complete without help");
        return;
    }
    for (auto _ : st) {
        TableItem item = specified;
        console->clearOutput();
        computeItem(item, 1, defaultParameters);
        benchmark::DoNotOptimize(item.polyE.a[0]);
    }
}
BENCHMARK(BM_CauerItem)->DenseRange(3, 20)->Unit(benchmark::kMicrosecond);

// 100 mixed filters: Cauer, Chebyshev, Butterworth, inverse-Chebyshev-like and
// intermediate zero counts, orders 3 to 12, every realization on. Candidates that
// do not complete without help are reported and replaced by the next ones (the
// driver would otherwise wait for the user).
std::vector<TableItem> mixedTable() {
    std::vector<TableItem> items;
    const Real amaxes[] = {0.1L, 0.5L, 1, 2};
    const Real amins[] = {30, 45, 60, 75};
    const char* kinds[] = {"Cauer", "Chebyshev", "Butterworth", "inverse Chebyshev", "py 3/4"};
    for (int i = 0; items.size() < 100; ++i) {
        const int n = 3 + i % 10;
        const Real amax = amaxes[i % 4];
        const Real amin = amins[(i / 4) % 4];
        const int kind = (i / 10) % 5;
        const bool odd = n % 2 != 0;
        TableItem item;
        switch (kind) {
            case 0: item = cauerItem(n, amax, amin); break;
            case 1: item = specifiedItem(n, odd ? 1 : 0, n, amax, amin); break;
            case 2: item = specifiedItem(n, n, n, amax, amin); break;
            case 3: item = specifiedItem(n, n, odd ? 1 : 2, amax, amin); break;
            default: item = specifiedItem(n, odd ? 1 : 0, odd ? 3 : 4, amax, amin); break;
        }
        std::string failure;
        if (pairsToConverge(item, failure) == 0 || !(failure = computeOnce(item)).empty()) {
            std::fprintf(stderr, "table candidate left out (%s): %s n %d amax %.1f amin %.0f\n", failure.c_str(),
                         kinds[kind], n, static_cast<double>(amax), static_cast<double>(amin));
            continue;
        }
        items.push_back(item);
    }
    return items;
}

void BM_MixedTable100(benchmark::State& st) {
    Parameters params;
    params.realizeLattice = params.realizeCoupledLattice = params.realizeUncoupledLattice = true;
    static const std::vector<TableItem> items = mixedTable();
    FilterTable table;
    table.capacity = 100;
    table.items.assign(101, TableItem{});
    for (auto _ : st) {
        console->clearOutput();
        table.count = 100;
        for (int i = 1; i <= 100; ++i) table.item(i) = items[static_cast<std::size_t>(i - 1)];
        bool tableComputed = false;
        computeTable(table, params, tableComputed);
        if (!tableComputed) {
            st.SkipWithError("the table did not compute");
            return;
        }
    }
}
BENCHMARK(BM_MixedTable100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    consoleInit(tabelor::terminationTexts());
    installToolboxProfile(tabelor::toolboxProfile());
    // The program's traps would end it at the first fault; here faults are counted instead.
    fedisableexcept(FE_ALL_EXCEPT);
    console = std::make_unique<ScriptedConsole>("");
    setDefaultToolboxSettings();
    printReach();
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    console.reset();
    return 0;
}
