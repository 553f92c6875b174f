// asym-approx's optimization: time to converge and number of X/Y half-step
// pairs for n = 3 … 20 with the default targets, and for a few targets that
// are not equiripple. A run that has not settled after pairLimit pairs is
// stopped and reported with converged = 0; a run in which the root finder gave
// up and asked for help (its dialog, which has no keys here) reports
// rootsFailed = 1.

#include "asym/optimization_command.h"

#include "common/console/scripted_console.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int pairLimit = 20000;

struct Spec {
    int n, m1, m2;
    Real amax, amin;
    Real firstXTarget;  ///< 0: the alternating defaults
};

asym::AsymState prepared(const Spec& spec) {
    asym::AsymState state;
    state.order = static_cast<std::int16_t>(spec.n);
    state.originZeros = static_cast<std::int16_t>(spec.m1);
    state.infinityZeros = static_cast<std::int16_t>(spec.m2);
    state.epsilon = std::sqrt(std::pow(10.0L, spec.amax / 10) - 1);
    state.alpha = std::sqrt(std::sqrt(std::pow(10.0L, spec.amin / 10) - 1) / state.epsilon);
    asym::initializeSide(state, asym::Side::x);
    asym::initializeSide(state, asym::Side::y);
    if (spec.firstXTarget != 0) state.xExtremumValue[1] = spec.firstXTarget;
    return state;
}

void run(benchmark::State& bench, const Spec& spec) {
    ScriptedConsole console("");
    int pairs = 0;
    bool converged = true;
    bool rootsFailed = false;
    for (auto _ : bench) {
        asym::AsymState state = prepared(spec);
        int calls = 0;
        try {
            pairs = asym::alternateHalfSteps(state, [&] { return ++calls > 4 * pairLimit; }).pairs;
        } catch (const ConsoleTerminated&) {
            rootsFailed = true;
        }
        converged = !rootsFailed && calls <= 4 * pairLimit;
        console.clearOutput();
    }
    bench.counters["pairs"] = pairs;
    bench.counters["converged"] = converged ? 1 : 0;
    bench.counters["rootsFailed"] = rootsFailed ? 1 : 0;
}

void defaultTargets(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    // Odd n: one zero at the origin on each side; even n: none in X, two in Y.
    const Spec spec = n % 2 ? Spec{n, 1, 1, 1, 40, 0} : Spec{n, 0, 2, 1, 40, 0};
    run(bench, spec);
}
BENCHMARK(defaultTargets)->DenseRange(3, 20)->Unit(benchmark::kMillisecond);

void unevenPassband(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    run(bench, Spec{n, 1, 1, 0.5L, 60, 0.5L});
}
BENCHMARK(unevenPassband)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);

void steepSpecifications(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    run(bench, Spec{n, 1, 1, 0.1L, 100, 0});
}
BENCHMARK(steepSpecifications)->Arg(7)->Arg(11)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
