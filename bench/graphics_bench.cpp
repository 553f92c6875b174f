// Speed of the plot and of the terminal pictures: one full redraw of the
// characteristic plot (381 or 540 columns), and one 640×480 picture turned
// into terminal output by chafa.

#include "common/graphics/framebuffer.h"
#include "common/graphics/graphics.h"
#include "common/graphics/terminal_picture.h"
#include "common/plot/charplot.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Leaves the plot at once: each run is one drawing of the whole plot.
class EscapeAtOnce : public PlotKeyboard {
public:
    bool keyWaiting() override { return false; }
    int readKey() override { return 27; }
};

// A degree-10 numerator over a degree-8 denominator, as a filter of that order gives.
void setUpPlot(CharPlotForm form, Polynomial& x, Polynomial& y, PlotView& view, CharPlotInput& input) {
    setenv("FILTER_GRAPHICS", "png", 1);  // headless: nothing is written while benchmarking
    setenv("FILTER_PNG_DIR", "/tmp", 1);
    if (form == CharPlotForm::multiband) graphics::initGraph(graphics::vga, graphics::vgaMode640x480, "");
    else graphics::initGraph(graphics::cga, graphics::cgaMode640x200, "");
    x.degree = 10;
    x.cte = 3.5L;
    y.degree = 8;
    y.cte = 1;
    for (int i = 0; i <= 10; ++i) x.a[i] = (i % 3 - 1) * (1 + i * 0.25L);
    for (int i = 0; i <= 8; ++i) y.a[i] = 1 + i * 0.5L;
    view = form == CharPlotForm::multiband ? PlotView{0.01L, 4, -4, 4} : PlotView{0, 4, -4, 4};
    input.form = form;
    input.x = &x;
    input.y = &y;
    input.alpha = 30;
    input.view = &view;
    if (form == CharPlotForm::multiband) {
        PlotBand band;
        band.factorDegree = 4;
        for (int i = 1; i <= 3; ++i) band.extremumFreq[i] = band.extremumValue[i] = i * 0.3L;
        band.upperEdge = 1;
        input.bands.assign(3, band);
    }
}

void charplotRedraw(benchmark::State& state, CharPlotForm form) {
    Polynomial x, y;
    PlotView view;
    CharPlotInput input;
    setUpPlot(form, x, y, view, input);
    EscapeAtOnce keyboard;
    for (auto _ : state) {
        characteristicPlot(input, keyboard);
        benchmark::DoNotOptimize(graphics::getPixel(400, 100));
    }
}
BENCHMARK_CAPTURE(charplotRedraw, sym_381_columns, CharPlotForm::sym)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(charplotRedraw, multiband_540_columns, CharPlotForm::multiband)->Unit(benchmark::kMicrosecond);

// The picture the multiband plot draws, presented in a terminal of the given size.
void presentFrame(benchmark::State& state, graphics::TerminalPicture kind, graphics::TerminalGeometry terminal) {
    Polynomial x, y;
    PlotView view;
    CharPlotInput input;
    setUpPlot(CharPlotForm::multiband, x, y, view, input);
    EscapeAtOnce keyboard;
    characteristicPlot(input, keyboard);
    const graphics::Framebuffer picture = graphics::currentPicture();
    graphics::TerminalPresenter presenter;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = presenter.render(picture, graphics::egaPalette(), kind, terminal);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(presentFrame, symbols_80x25, graphics::TerminalPicture::symbols, graphics::TerminalGeometry{80, 25})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(presentFrame, symbols_200x60, graphics::TerminalPicture::symbols,
                  graphics::TerminalGeometry{200, 60})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(presentFrame, sixels_80x25_10x20_cells, graphics::TerminalPicture::sixels,
                  graphics::TerminalGeometry{80, 25, 10, 20})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(presentFrame, sixels_120x40_10x20_cells, graphics::TerminalPicture::sixels,
                  graphics::TerminalGeometry{120, 40, 10, 20})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(presentFrame, kitty_png_80x25, graphics::TerminalPicture::kitty, graphics::TerminalGeometry{80, 25})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
