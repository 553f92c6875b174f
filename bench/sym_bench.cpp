// Speed and reach of the symmetric optimization (the O command of sym-approx):
// n = 3 … 20 with the lowest number of zeros at the origin (m = n mod 2) over a
// grid of passband and stopband attenuations. Each case is run once; counters
// report the iterations, the α raises of the continuation, the root-finder
// dialogs answered with Enter, and whether it converged within the limits.

#include "optimize_symmetric.h"
#include "poly/polynomial.h"
#include "poly/toolbox.h"
#include "shared/initial_approximation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// A case that has not converged after this many iterations or this long is
// stopped as a user would stop it, with a key.
constexpr int iterationLimit = 20000;
constexpr double secondsLimit = 20;

/// The program's console output goes to a scratch file for the length of one
/// case, so that the benchmark report stays readable and the messages can be counted.
class CapturedOutput {
public:
    CapturedOutput() {
        std::fflush(stdout);
        std::cout.flush();
        saved_ = dup(1);
        const int fd = open(path_, O_CREAT | O_TRUNC | O_WRONLY, 0600);
        dup2(fd, 1);
        close(fd);
    }
    ~CapturedOutput() { restore(); }
    std::string finish() {
        restore();
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        unlink(path_);
        return text.str();
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stdout);
        std::cout.flush();
        dup2(saved_, 1);
        close(saved_);
        saved_ = -1;
    }
    const char* path_ = "/tmp/sym_bench_output.txt";
    int saved_ = -1;
};

/// The root finder's convergence dialog reads the keyboard: answer every prompt with Enter.
void answerDialogsWithEnter() {
    const char* path = "/tmp/sym_bench_keys.txt";
    {
        std::ofstream keys(path);
        for (int i = 0; i < 1000000; ++i) keys << '\n';
    }
    const int fd = open(path, O_RDONLY);
    dup2(fd, 0);
    close(fd);
    unlink(path);
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

void optimizeCase(benchmark::State& state, int n, Real amin, Real amax) {
    const int m = n % 2;
    const int s = (n - m) / 2 + 1;
    const Real epsilon = std::sqrt(power(10, 0.1L * amax) - 1);
    const Real alpha = std::sqrt(std::sqrt(power(10, 0.1L * amin) - 1) / epsilon);
    sym::ExtremumArray targets{};
    for (int i = 1; i <= s - 1; ++i) targets[i] = sym::defaultExtremumTarget(i, s);

    sym::OptimizationResult result;
    std::string transcript;
    for (auto _ : state) {
        const Real savedRootTolerance = toolboxSettings.rootTolerance;
        CapturedOutput output;
        symshared::initialApproximation(n, m);
        int tests = 0;
        const auto start = std::chrono::steady_clock::now();
        auto stop = [&] {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            return ++tests > iterationLimit || elapsed.count() > secondsLimit;
        };
        result = sym::iterateSymmetric(n, m, alpha, 1e-12L, targets, stop);
        transcript = output.finish();
        toolboxSettings.rootTolerance = savedRootTolerance;  // the dialog may have raised it
    }
    state.counters["converged"] = result.end == sym::OptimizationEnd::converged ? 1 : 0;
    state.counters["iterations"] = result.iterations;
    state.counters["alphaRaises"] = result.alphaRaises;
    state.counters["rootDialogs"] = occurrences(transcript, "Problemas de convergência.");
    state.counters["unsolvable"] = result.end == sym::OptimizationEnd::unsolvable ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    answerDialogsWithEnter();
    for (int n = 3; n <= 20; ++n) {
        for (Real amax : {0.1L, 1.0L, 3.0L}) {
            for (Real amin : {20.0L, 60.0L, 100.0L}) {
                std::ostringstream name;
                name << "optimizeSymmetric/n:" << n << "/amax:" << static_cast<double>(amax)
                     << "/amin:" << static_cast<double>(amin);
                benchmark::RegisterBenchmark(name.str().c_str(),
                                             [=](benchmark::State& st) { optimizeCase(st, n, amin, amax); })
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
