// How far tabelor reaches unattended, and how exactly.
//
// Over odd Cauer filters (one zero at the origin on each side, ±1 targets) of
// orders 3 to 21, even Cauer filters with zeros 0 and 2, transitional targets,
// and Butterworth, Chebyshev and inverse Chebyshev tables, each item is
// computed as batch mode computes it (no keyboard: a dialog gives the item up)
// and reported with
//   - whether it completed, and by which path (the coefficient form, or the
//     product form where the coefficient form gave up),
//   - the pairs of X/Y steps (of the path that completed) and the time of the item,
//   - for the Cauer (±1) cases, the largest relative difference of its
//     transmission zeros and of its poles from the closed-form elliptic design
//     (Jacobi elliptic functions at 50 digits; its poles by a 100-digit spectral
//     factorization of that design),
//   - its certificate: the ladder and the lattice analysed again as circuits against
//     10·log10(1 + |K|²) from X and Y (dB), and the largest target error.
// A summary per group goes to standard error, then the timings of a few items.

#include "common/approx/classical/alternation.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/program_profile.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/certificate.h"
#include "tabelor/approx/compute_table.h"
#include "tabelor/approx/optimize_item.h"
#include "tabelor/approx/precise_item.h"
#include "tabelor/approx/profile.h"
#include "tabelor/model/state.h"
#include "testing/elliptic_reference.h"
#include "testing/held_elliptic_design.h"
#include "testing/tabelor_items.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

std::unique_ptr<ScriptedConsole> console;
const Parameters defaultParameters{};

struct Outcome {
    bool completed = false;
    bool productForm = false;
    int pairs = 0;
    double microseconds = 0;
    Real zeroError = -1, poleError = -1;  ///< -1: no closed form
    Real certificateDb = -1, targetError = -1;
};

/// The pairs of the path that completes: the classical alternation (root
/// finders giving up instead of asking), else the product form.
int pairsOf(const TableItem& specified, bool& productForm) {
    TableItem item = specified;
    workingRootTolerance = toolboxSettings.rootTolerance;
    const approx::AlternationResult result =
        approx::alternateSides(approx::SidePair{item.polyX, item.polyY, item.xExtremumValue, item.yExtremumValue,
                                                item.xExtremumFreq, item.yExtremumFreq},
                               optimizationSettings(item, defaultParameters.optimizationTolerance,
                                                    Attendance::attended, shell::Stalls::giveUp));
    if (result.end == approx::AlternationEnd::settled) return result.pairs;
    productForm = true;
    approx::FactoredState design;
    return optimizeItemFactored(specified, defaultParameters.optimizationTolerance, design).pairs;
}

/// The closed-form design of the item as a product-form state, its poles from
/// the 100-digit factorization.
std::optional<PreciseOutcome> closedForm(const TableItem& item, const testing_support::EllipticDesign& e) {
    const approx::FactoredState state = testing_support::heldEllipticDesign(e, item.originZeros, item.infinityZeros);
    PreciseOutcome outcome = computePreciseItem(item, state, true);
    if (!outcome.item) return std::nullopt;
    return outcome;
}

/// Whether every target is ±1 (the closed form's equiripple).
bool equiripple(const TableItem& item) {
    for (int k = 1; k <= (item.order - item.originZeros) / 2; ++k) {
        if (std::fabs(item.xExtremumValue[k]) != 1) return false;
    }
    for (int k = 1; k <= (item.order - item.infinityZeros) / 2; ++k) {
        if (std::fabs(item.yExtremumValue[k]) != 1) return false;
    }
    return true;
}

void compareWithClosedForm(const TableItem& item, Outcome& o) {
    if (!equiripple(item)) return;
    const auto design = testing_support::cauerDesign(item.order, item.originZeros, item.infinityZeros, item.amax,
                                                     item.amin);
    if (!design) return;
    const std::vector<Real> reference = testing_support::normalizedTransmissionZeros(*design);
    std::vector<Real> zeros;
    for (int k = 1; k <= item.polyP.degree; ++k) {
        if (item.zeroIm[k] > 0) zeros.push_back(item.zeroIm[k]);
    }
    std::sort(zeros.begin(), zeros.end());
    if (zeros.size() != reference.size()) return;
    o.zeroError = 0;
    for (std::size_t i = 0; i < zeros.size(); ++i) o.zeroError = std::max(o.zeroError, std::fabs(zeros[i] / reference[i] - 1));
    const auto exact = closedForm(item, *design);
    if (!exact) return;
    o.poleError = 0;
    const auto& poles = exact->item->realization.poles;
    for (int k = 1; k <= item.order; ++k) {
        const Real re = static_cast<Real>(poles.re[k]), im = static_cast<Real>(poles.im[k]);
        o.poleError = std::max(o.poleError, std::hypot(item.poleRe[k] - re, item.poleIm[k] - im) / std::hypot(re, im));
    }
}

Outcome computeUnattended(const TableItem& specified) {
    Outcome o;
    o.pairs = pairsOf(specified, o.productForm);
    TableItem item = specified;
    console->clearOutput();
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto start = std::chrono::steady_clock::now();
    computeItem(item, 1, defaultParameters, ZeroOrder::automatic, Attendance::unattended);
    o.microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    o.completed = !abortFlag && !std::fetestexcept(FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO);
    if (!o.completed) return o;
    compareWithClosedForm(item, o);
    const Certificate certificate = certifyItem(item, defaultParameters);
    if (certificate.maxDeviationDb) o.certificateDb = *certificate.maxDeviationDb;
    if (certificate.maxTargetError) o.targetError = *certificate.maxTargetError;
    return o;
}

struct Group {
    std::string name;
    std::vector<TableItem> items;
};

void report(const Group& group) {
    int completed = 0, productForm = 0, maxPairs = 0;
    double totalUs = 0, maxUs = 0;
    Real zero = 0, pole = 0, certificate = 0, target = 0;
    std::vector<std::string> failures;
    for (const TableItem& item : group.items) {
        const Outcome o = computeUnattended(item);
        if (!o.completed) {
            failures.push_back("n" + std::to_string(item.order) + " " + std::to_string(static_cast<double>(item.amax)).substr(0, 4) +
                               "/" + std::to_string(static_cast<int>(item.amin)));
            continue;
        }
        ++completed;
        productForm += o.productForm;
        maxPairs = std::max(maxPairs, o.pairs);
        totalUs += o.microseconds;
        maxUs = std::max(maxUs, o.microseconds);
        zero = std::max(zero, o.zeroError);
        pole = std::max(pole, o.poleError);
        certificate = std::max(certificate, o.certificateDb);
        target = std::max(target, o.targetError);
    }
    std::fprintf(stderr, "%-34s %3d/%-3d  product form %3d  pairs ≤ %4d  µs mean %8.0f max %8.0f  zeros %.1Le  poles %.1Le"
                         "  networks %.1Le dB  targets %.1Le\n",
                 group.name.c_str(), completed, static_cast<int>(group.items.size()), productForm, maxPairs,
                 completed > 0 ? totalUs / completed : 0.0, maxUs, zero, pole, certificate, target);
    for (const std::string& f : failures) std::fprintf(stderr, "    not computed: %s\n", f.c_str());
}

std::vector<Group> groups() {
    using testing::specifiedItem;
    const Real amaxes[] = {0.1L, 0.5L, 1, 3};
    const Real amins[] = {20, 40, 60, 80, 100};
    std::vector<Group> result;
    for (int n = 3; n <= 21; n += 2) {
        Group g{"Cauer odd n=" + std::to_string(n), {}};
        for (Real amax : amaxes) for (Real amin : amins) g.items.push_back(specifiedItem(n, 1, 1, amax, amin));
        result.push_back(g);
    }
    for (int n = 4; n <= 20; n += 2) {
        Group g{"Cauer even (0, 2) n=" + std::to_string(n), {}};
        for (Real amax : amaxes) for (Real amin : amins) g.items.push_back(specifiedItem(n, 0, 2, amax, amin));
        result.push_back(g);
    }
    // Transitional targets: a passband that ripples less towards its edge, a
    // stopband that rises; alternating in sign, ending negative.
    for (int n = 5; n <= 19; n += 2) {
        Group g{"transitional n=" + std::to_string(n), {}};
        for (Real amax : {0.5L, 1.0L}) {
            for (Real amin : {40.0L, 60.0L}) {
                TableItem item = specifiedItem(n, 1, 1, amax, amin);
                const int h = (n - 1) / 2;
                for (int k = 1; k <= h; ++k) {
                    const Real sign = (h - k) % 2 == 0 ? -1 : 1;
                    item.xExtremumValue[k] = sign * (0.6L + 0.4L * k / h);
                    item.yExtremumValue[k] = sign * (1.0L + 0.5L * (h - k) / h);
                }
                g.items.push_back(item);
            }
        }
        result.push_back(g);
    }
    Group classic{"Butterworth, Chebyshev, inv. Cheb.", {}};
    for (int n = 3; n <= 21; ++n) {
        const bool odd = n % 2 != 0;
        classic.items.push_back(specifiedItem(n, n, n, 1, 40));
        classic.items.push_back(specifiedItem(n, odd ? 1 : 0, n, 0.5L, 40));
        classic.items.push_back(specifiedItem(n, n, odd ? 1 : 2, 1, 60));
    }
    result.push_back(classic);
    return result;
}

void BM_CauerItemUnattended(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const TableItem specified = testing::specifiedItem(n, 1, 1, 0.5L, 60);
    for (auto _ : st) {
        TableItem item = specified;
        console->clearOutput();
        computeItem(item, 1, defaultParameters, ZeroOrder::automatic, Attendance::unattended);
        benchmark::DoNotOptimize(item.polyE.a[0]);
    }
}
BENCHMARK(BM_CauerItemUnattended)->DenseRange(5, 21, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    consoleInit(tabelor::terminationTexts());
    installToolboxProfile(tabelor::toolboxProfile());
    fedisableexcept(FE_ALL_EXCEPT);  // faults are counted, not fatal
    console = std::make_unique<ScriptedConsole>("");
    setDefaultToolboxSettings();
    benchmark::Initialize(&argc, argv);
    if (std::getenv("FILTER_BENCH_NO_REACH") == nullptr) {
        std::fprintf(stderr, "group: completed/items, by the product form, most pairs, time per item, largest"
                             " relative error of transmission zeros and poles against the closed form (Cauer),"
                             " largest ladder or lattice deviation from 10·log10(1 + |K|²), largest target error\n");
        for (const Group& g : groups()) report(g);
    }
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    console.reset();
    return 0;
}
