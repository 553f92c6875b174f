// A small program for the graphics layer's terminal checks: text, then the
// characteristic plot of a Chebyshev polynomial until Esc, then text again
// and a line typed with echo, as a program's G command and menu would; or a
// division by zero while a graph is on screen.
//   graphics_probe [sym|asym|multiband|divide]

#include "common/console/key_input.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/termination.h"
#include "common/console/value_input.h"
#include "common/graphics/graphics.h"
#include "common/plot/charplot.h"

#include <cstdlib>
#include <string>

namespace {

volatile Real zero = 0;

// A failure while a graph is on screen: the termination handler must bring
// back the text screen before its message.
int divideDuringAGraph() {
    consoleInit();
    highlightOut << "[ready]";
    plainOut.endLine();
    graphics::initGraph(graphics::vga, graphics::vgaMode640x480, "");
    graphics::enterGraphicsMode();
    graphics::line(0, 0, graphics::maxX(), graphics::maxY());
    graphics::present();
    Real x = 1 / zero;
    plainOut << formatCompact(x);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string form = argc > 1 ? argv[1] : "sym";
    if (form == "divide") return divideDuringAGraph();
    const bool multiband = form == "multiband";
    consoleInit();
    const char* driverPath = std::getenv("TPBGI");
    if (multiband) graphics::initGraph(graphics::vga, graphics::vgaMode640x480, driverPath ? driverPath : "");
    else graphics::initGraph(graphics::cga, graphics::cgaMode640x200, driverPath ? driverPath : "");
    textMode80();

    highlightOut << "[antes] do gráfico";
    plainOut.endLine();
    readKey();

    // K(jw)/ε = 8w⁴ − 8w² + 1, the Chebyshev polynomial of degree 4.
    Polynomial numerator;
    numerator.degree = 4;
    numerator.cte = 1;
    numerator.a[0] = 1;
    numerator.a[2] = -8;
    numerator.a[4] = 8;
    Polynomial denominator;
    denominator.cte = 1;
    denominator.a[0] = 1;
    bool modifiedApproximation = false;
    PlotView view{multiband ? 0.01L : 0, 4, -4, 4};
    CharPlotInput input;
    input.form = multiband ? CharPlotForm::multiband : form == "asym" ? CharPlotForm::asym : CharPlotForm::sym;
    input.x = &numerator;
    input.y = &denominator;
    input.alpha = 10;
    input.alphaUnmodified = 10;
    input.modifiedApproximation = &modifiedApproximation;
    input.view = &view;
    characteristicPlot(input);

    highlightOut << "[depois] do gráfico";
    plainOut.endLine();
    plainOut << "Nome: ";
    const std::string typed = readLine();
    plainOut.endLine();
    highlightOut << "[lido] " << typed;
    plainOut.endLine();
    return 0;
}
