// Time to converge of the multiband optimization (O command without step
// display) for the start bandpass and other multiband specifications.

#include "multiband_examples.h"
#include "multiband_optimizer.h"

#include "console/console.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// The optimizer writes its progress lines to standard output; they are sent
/// to /dev/null while timing and the benchmark's own report is kept.
class QuietOutput {
public:
    QuietOutput() : saved_(dup(1)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietOutput() {
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
    }

private:
    int saved_;
};

void runSpec(benchmark::State& bench, const multiband::examples::MultibandSpec& spec) {
    static bool initialized = false;
    if (!initialized) {
        consoleInit(ProgramKind::multiband);
        initialized = true;
    }
    multiband::setToolboxDefaults();
    static multiband::MultibandState state;
    bool completed = true;
    {
        QuietOutput quiet;
        for (auto _ : bench) {
            multiband::examples::applySpec(state, spec);
            state.parameters.showSteps = false;
            completed = multiband::runOptimization(state) == multiband::OptimizationOutcome::completed && completed;
        }
        plainOut.endLine();  // hands the console's pending progress line on while still quiet
    }
    if (!completed) bench.SkipWithError("the optimization did not complete");
    bench.counters["degreeX"] = state.polyX.degree;
    bench.counters["degreeY"] = state.polyY.degree;
}

void BM_DefaultBandpass(benchmark::State& s) { runSpec(s, multiband::examples::defaultBandpass()); }
void BM_DualPassband(benchmark::State& s) { runSpec(s, multiband::examples::dualPassband()); }
void BM_BandStop(benchmark::State& s) { runSpec(s, multiband::examples::bandStop()); }

BENCHMARK(BM_DefaultBandpass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DualPassband)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandStop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
