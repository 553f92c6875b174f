// Speed and reach of the classical symmetric optimization alone (the O command
// goes on in the product form where it gives up: bench/approx_reach_bench):
// n = 3 … 20 with the fewest zeros at the origin (m = n mod 2), over a grid of
// passband and stopband attenuations.
//
// Each case runs once, in a child process set up as sym-approx is (floating-point
// traps on, the program's own root-finder dialog), so that a trap or an endless
// dialog ends only that case. The root finder's dialog ("Nova tolerância",
// "Nova aprox. para u", "... v") is answered as SYM_BENCH_DIALOG says:
//   enter (default): Enter three times, so the tolerance becomes 1.01 × the
//     current step (which may be huge) for that root finding;
//   tight: the tolerance typed as 1E-13, u and v kept with Enter.
// Counters: converged (1/0), iterations, alphaRaises, rootDialogs, and how a
// case that did not converge ended: stopped (iteration or time limit, as a key
// would stop it), unsolvable (singular system), alphaUnbounded (α at its
// ceiling), exitCode (a trap: 205 overflow, 207 invalid operation; 255 the
// dialog answers ran out) or killed (the hard time limit, e.g. inside the root finder).

#include "common/approx/initial_approximation.h"
#include "common/console/termination.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"
#include "sym/optimize_symmetric.h"
#include "sym/profile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A case that has not converged after this many iterations or this long is
// stopped as a user would stop it, with a key.
constexpr int iterationLimit = 20000;
constexpr double secondsLimit = 10;
// A child still running this long after the soft limit is stuck inside one iteration.
constexpr int hardLimitSeconds = 30;

// One file of Enter keys per benchmark run, opened afresh by every case.
const std::string keysPath = "/tmp/sym_bench_keys_" + std::to_string(getpid()) + ".txt";

struct CaseOutcome {
    int end = -1;  ///< approx::HalfStepEnd, or −1 when the child did not report
    int iterations = 0;
    int alphaRaises = 0;
    double seconds = 0;
};

void writeDialogKeys() {
    const char* policy = std::getenv("SYM_BENCH_DIALOG");
    const std::string answer = policy != nullptr && std::string(policy) == "tight" ? "1E-13\n\n\n" : "\n\n\n";
    std::ofstream keys(keysPath);
    for (int i = 0; i < 300000; ++i) keys << answer;
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

[[noreturn]] void runChild(int n, Real amin, Real amax, int resultFd, const std::string& outputPath) {
    const int in = open(keysPath.c_str(), O_RDONLY);
    if (in < 0) _exit(4);
    dup2(in, 0);
    const int out = open(outputPath.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    dup2(out, 1);
    dup2(out, 2);
    consoleInit();
    installToolboxProfile(sym::toolboxProfile());

    const int m = n % 2;
    const int s = (n - m) / 2 + 1;
    const Real epsilon = std::sqrt(power(10, 0.1L * amax) - 1);
    const Real alpha = std::sqrt(std::sqrt(power(10, 0.1L * amin) - 1) / epsilon);
    sym::ExtremumArray targets{};
    for (int i = 1; i <= s - 1; ++i) targets[i] = approx::defaultExtremumTarget(i, s);

    regX = approx::chebyshevStart(n, m);
    int tests = 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    auto stop = [&] { return ++tests > iterationLimit || elapsed() > secondsLimit; };
    const auto result = sym::iterateSymmetric(n, m, alpha, 1e-12L, targets, stop);

    CaseOutcome outcome{static_cast<int>(result.end), result.iterations, result.alphaRaises, elapsed()};
    if (write(resultFd, &outcome, sizeof outcome) != sizeof outcome) _exit(3);
    terminateProgram(0);  // flushes the console output
}

void optimizeCase(benchmark::State& state, int n, Real amin, Real amax) {
    CaseOutcome outcome;
    int exitCode = 0;
    bool killed = false;
    std::string transcript;
    for (auto _ : state) {
        const std::string outputPath = "/tmp/sym_bench_output_" + std::to_string(getpid()) + ".txt";
        int fds[2];
        if (pipe(fds) != 0) state.SkipWithError("pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            runChild(n, amin, amax, fds[1], outputPath);
        }
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        if (poll(&ready, 1, hardLimitSeconds * 1000) > 0 && read(fds[0], &outcome, sizeof outcome) != sizeof outcome) {
            outcome = CaseOutcome{};
        }
        close(fds[0]);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == 0) {
            usleep(100000);
            if (waitpid(child, &status, WNOHANG) == 0) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                killed = true;
            }
        }
        if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);
        std::ifstream in(outputPath);
        std::stringstream text;
        text << in.rdbuf();
        transcript = text.str();
        if (getenv("SYM_BENCH_KEEP") == nullptr) unlink(outputPath.c_str());
        state.SetIterationTime(outcome.end >= 0 ? outcome.seconds : hardLimitSeconds);
    }
    using approx::HalfStepEnd;
    state.counters["converged"] = outcome.end == static_cast<int>(HalfStepEnd::completed);
    state.counters["iterations"] = outcome.iterations;
    state.counters["alphaRaises"] = outcome.end >= 0 ? outcome.alphaRaises
                                                     : occurrences(transcript, "Divergência: α aumentado");
    state.counters["rootDialogs"] = occurrences(transcript, "Problemas de convergência.");
    state.counters["stopped"] = outcome.end == static_cast<int>(HalfStepEnd::interrupted);
    state.counters["unsolvable"] = outcome.end == static_cast<int>(HalfStepEnd::singularSystem);
    state.counters["alphaUnbounded"] = outcome.end == static_cast<int>(HalfStepEnd::diverged);
    state.counters["exitCode"] = killed ? 0 : exitCode;
    state.counters["killed"] = killed;
}

}  // namespace

int main(int argc, char** argv) {
    writeDialogKeys();
    for (int n = 3; n <= 20; ++n) {
        for (Real amax : {0.1L, 1.0L, 3.0L}) {
            for (Real amin : {20.0L, 60.0L, 100.0L}) {
                std::ostringstream name;
                name << "optimizeSymmetric/n:" << n << "/amax:" << static_cast<double>(amax)
                     << "/amin:" << static_cast<double>(amin);
                benchmark::RegisterBenchmark(name.str().c_str(),
                                             [=](benchmark::State& st) { optimizeCase(st, n, amin, amax); })
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    unlink(keysPath.c_str());
    return 0;
}
