// Speed of tabelor's output side: the main job (batch mode on the bundled
// example, the whole process) and the redraw of a response graph of a full
// table of 100 filters.

#include "common/graphics/graphics.h"
#include "common/poly/polynomial.h"
#include "common/poly/registers.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/shell/response_curve.h"
#include "tabelor/shell/response_graph.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <numbers>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path exampleFile() { return fs::path(__FILE__).parent_path().parent_path() / "examples" / "butterworth_a_cauer.txt"; }

/// Runs tabelor in batch mode on a fresh copy of the example; its output goes to /dev/null.
void BM_MainJobOnTheExample(benchmark::State& s) {
    const fs::path program = programFolder() / "tabelor";
    const fs::path folder = fs::temp_directory_path() / ("tabelor_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string table = (folder / "tabela.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : s) {
        s.PauseTiming();
        fs::copy_file(exampleFile(), table, fs::copy_options::overwrite_existing);
        s.ResumeTiming();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(table.c_str()), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) != 0) {
            s.SkipWithError("tabelor could not be started");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            s.SkipWithError("tabelor did not end normally");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    fs::remove_all(folder);
}
BENCHMARK(BM_MainJobOnTheExample)->Unit(benchmark::kMillisecond);

/// A Butterworth filter of order n: E from its poles e^{jπ(2k+n−1)/2n}, P = 1, K = wⁿ.
tabelor::TableItem butterworthItem(int n) {
    tabelor::TableItem item;
    item.order = static_cast<std::int16_t>(n);
    item.alpha = 1;
    std::vector<std::complex<long double>> e{1};
    for (int k = 1; k <= n; ++k) {
        const std::complex<long double> pole =
            std::polar(1.0L, std::numbers::pi_v<long double> * (2 * k + n - 1) / (2 * n));
        e.insert(e.begin(), 0);
        for (std::size_t i = 0; i + 1 < e.size(); ++i) e[i] -= pole * e[i + 1];
    }
    item.polyE.degree = item.polyX.degree = item.polyY.degree = static_cast<std::int16_t>(n);
    item.polyE.cte = item.polyX.cte = item.polyY.cte = item.polyP.cte = 1;
    for (int i = 0; i <= n; ++i) item.polyE.a[i] = e[i].real();
    item.polyX.a[n] = item.polyY.a[n] = 1;
    item.polyP.a[0] = 1;
    return item;
}

/// A program state whose table holds 100 filters of orders 3..22.
tabelor::TabelorState hundredFilters() {
    tabelor::TabelorState state;
    tabelor::FilterTable& t = state.table;
    t.capacity = t.count = 100;
    t.items.assign(101, tabelor::TableItem{});
    for (int i = 1; i <= 100; ++i) t.items[i] = butterworthItem(3 + (i - 1) % 20);
    return state;
}

/// The computation of one redraw: every item's curve over the 583 columns,
/// with E′ for the group delay.
void BM_ResponseGraphCurves(benchmark::State& s) {
    const int kind = static_cast<int>(s.range(0));
    const tabelor::TabelorState state = hundredFilters();
    const tabelor::GraphSettings& g = state.graph;
    const tabelor::GraphAxes axes = tabelor::graphAxes(g, g.graphWMin, g.graphWMax, -60, 10, true);
    for (auto _ : s) {
        const std::vector<Real> frequencies = tabelor::columnFrequencies(axes, g);
        long rows = 0;
        for (int i = 1; i <= 100; ++i) {
            const tabelor::TableItem& item = state.table.items[i];
            Polynomial derivative;
            if (kind == 3) {
                regX = item.polyE;
                differentiateX();
                derivative = regX;
            }
            for (const tabelor::CurvePoint& p : tabelor::responseCurve(kind, item, derivative, frequencies, axes, g)) rows += p.row;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ResponseGraphCurves)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

/// The whole redraw on the headless graphics layer: frame, grid, labels and the
/// 100 curves drawn into the picture (no picture is shown or saved).
void BM_ResponseGraphRedraw(benchmark::State& s) {
    const int kind = static_cast<int>(s.range(0));
    const fs::path folder = fs::temp_directory_path() / ("tabelor_bench_png_" + std::to_string(getpid()));
    fs::create_directories(folder);
    setenv("FILTER_GRAPHICS", "png", 1);
    setenv("FILTER_PNG_DIR", folder.c_str(), 1);
    graphics::initGraph(graphics::vga, graphics::vgaMode640x480, "");
    tabelor::TabelorState state = hundredFilters();
    const tabelor::GraphSettings& g = state.graph;
    const Real yMin[] = {0, g.charYMin, g.lossYMin, g.delayYMin}, yMax[] = {0, g.charYMax, g.lossYMax, g.delayYMax};
    for (auto _ : s)
        benchmark::DoNotOptimize(
            tabelor::drawResponseGraph(kind, {g.graphWMin, g.graphWMax, yMin[kind], yMax[kind], true}, state.table, g,
                                       nullptr));
    graphics::leaveGraphicsMode();
    fs::remove_all(folder);
}
BENCHMARK(BM_ResponseGraphRedraw)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
