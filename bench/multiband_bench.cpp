// Time to converge of the multiband optimization (O command without step
// display) for the start bandpass and other multiband specifications.

#include "multiband/examples.h"
#include "multiband/optimizer.h"
#include "multiband/profile.h"

#include "common/console/console.h"
#include "common/console/scripted_console.h"

#include <benchmark/benchmark.h>

namespace {

void timeToConverge(benchmark::State& bench, const multiband::examples::MultibandDesign& design) {
    static bool initialized = false;
    if (!initialized) {
        consoleInit();
        installToolboxProfile(multiband::toolboxProfile());
        initialized = true;
    }
    multiband::setToolboxDefaults();
    static multiband::MultibandState state;
    bool completed = true;
    ScriptedConsole console("");  // the progress lines go to memory, not to the report
    for (auto _ : bench) {
        multiband::examples::applyDesign(state, design);
        state.parameters.showSteps = false;
        completed = multiband::runOptimization(state) == multiband::OptimizationOutcome::completed && completed;
        console.clearOutput();
    }
    if (!completed) bench.SkipWithError("the optimization did not complete");
    bench.counters["degreeX"] = state.polyX.degree;
    bench.counters["degreeY"] = state.polyY.degree;
}

void BM_DefaultBandpass(benchmark::State& s) { timeToConverge(s, multiband::examples::defaultBandpass()); }
void BM_DualPassband(benchmark::State& s) { timeToConverge(s, multiband::examples::dualPassband()); }
void BM_BandStop(benchmark::State& s) { timeToConverge(s, multiband::examples::bandStop()); }

BENCHMARK(BM_DefaultBandpass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DualPassband)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandStop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
