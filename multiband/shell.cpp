/*
 * Starts the console, toolbox and graphics, then turns each key read into a command on one
 * MultibandState until Ctrl-Q ends the loop. The commands share that state: the parameters dialog
 * edits it in place, and the plot is drawn only once the state says that K was computed. The
 * prompt is written before each key is read, and runMenuKey's result alone decides whether the
 * loop goes on.
 */
#include "multiband/shell.h"

#include "common/console/cancellable_dialog.h"
#include "common/console/directory.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/console/termination.h"
#include "common/graphics/graphics.h"
#include "common/plot/charplot.h"
#include "common/poly/toolbox.h"
#include "common/shell/tolerance_dialog.h"
#include "multiband/dialog.h"
#include "multiband/plot.h"
#include "multiband/profile.h"
#include "multiband/results.h"

#include <cstdlib>

namespace multiband {

namespace {

void plainLine(const char* text) {
    plainOut << text;
    plainOut.endLine();
}

// A command may leave the cursor in the middle of a line; that line is ended first, so the prompt
// starts at column 1.
void writeMenuPrompt() {
    if (whereX() != 1) plainOut.endLine();
    writeLine("[#]");
}

/// The four limits as a group (a new range may pass through an empty one while
/// its limits are typed one by one); a view the plot cannot map is refused.
void askPlotLimits(PlotView& view) {
    for (;;) {
        promptReal("Limite inicial x no gráfico", view.wMin);
        promptReal("Limite final   x no gráfico", view.wMax);
        promptReal("Limite inicial y no gráfico", view.yMin);
        promptReal("Limite final   y no gráfico", view.yMax);
        // Tested only after all four answers. The refused values stay in view when the questions
        // start again, and the loop has no other exit of its own than a usable view.
        if (usableView(view)) return;
        writeLine("[*] Limites do gráfico inutilizáveis: um intervalo é nulo ou grande demais");
    }
}

// Before a first result there is no K to draw, so the command only says so and returns to the
// menu.
void plotCommand(MultibandState& state) {
    if (!state.kComputed) {
        plainLine("Näo há nada a plotar");
        return;
    }
    showCharacteristicPlot(state);
}

}  // namespace

void writeBanner() {
    writeLine("[Velmora]");
    writeLine("[---------------------------------]");
    plainLine("Aproximaçöes racionais para filtros multibanda");
    plainOut << versionLine;
    plainOut.endLine();
    plainLine("Este programa calcula funçöes características para filtros");
    plainLine("normalizados multibanda que tenham ao menos um zero de");
    plainLine("transmissäo ou de atenuaçäo no infinito.");
    plainOut << "Polinômios de grau até " << maxPolynomialDegree << "; Até " << maxBands << " bandas";
    plainOut.endLine();
    plainOut.endLine();
}

void writeMenu() {
    writeLine("- [O]timizaçäo para K(jw)=X(w)/Y(w)");
    writeLine("- Gerar [K](s)=F(s)/P(s)=X(s/j)/Y(s/j)");
    writeLine("- [L]istar os fatores de X(w) e Y(w)");
    writeLine("- [G]ráfico de K(jw)");
    writeLine("- Mudar [T]olerâncias e parâmetros do programa");
    writeLine("- [D]iretório");
    writeLine("- [^Q]: Fim");
    writeLine("- [Cr]: Este menu");
}

// p refers into state, so each answer takes effect at once; undoing a dialog left halfway is up to
// the caller's runCancellable. The real format is not part of state but of the shared toolbox
// settings.
void parametersDialog(MultibandState& state) {
    MultibandParameters& p = state.parameters;
    promptYesNo("Ver passos da otimizaçäo (esc interrompe)", p.showSteps);
    shell::promptTolerances(p.optimizationTolerance);
    promptInt("Número de iteraçöes antes da mudanca de banda", p.iterationsPerBand);
    askPlotLimits(p.plotView);
    shell::promptRealFormat();
}

// Letters match in upper case only. A key without a command still returns true, so the menu simply
// prompts again.
bool runMenuKey(MultibandState& state, int key) {
    switch (key) {
    case 'O': optimizationCommand(state); break;
    case 'K': generateKCommand(state); break;
    case 'L': listFactorsCommand(state); break;
    case 'G': plotCommand(state); break;
    case 'T': parametersDialog(state); break;
    case 'D': listDirectory(); break;
    case keys::enter: writeMenu(); break;
    case keys::ctrlQ: return false;
    default: break;
    }
    return true;
}

void runProgram() {
    consoleInit();
    installToolboxProfile(toolboxProfile());
    const char* driverPath = std::getenv("TPBGI");
    // getenv returns null when TPBGI is not set; an empty path is passed then instead of a null
    // pointer.
    graphics::initGraph(graphics::vga, graphics::vgaMode640x480, driverPath ? driverPath : "");
    textMode80();
    // Static storage keeps this large object off the stack: eleven bands, each with two arrays of
    // 21 Reals and a polynomial.
    static MultibandState state;
    setToolboxDefaults();
    setStartValues(state);
    clearScreen();
    writeBanner();
    // Comes after clearScreen, which would otherwise wipe the message.
    graphics::reportPngFolderProblem();
    writeMenu();
    writeMenuPrompt();
    for (;;) {
        const int key = readCommandKey();
        // Esc in any of a command's questions leaves the command: the program
        // state and the registers as they were before it.
        bool more = true;
        // A command that is cancelled never assigns more, so it keeps its initial true and the
        // loop continues.
        runCancellable([&] { more = runMenuKey(state, key); }, state, toolbox);
        if (!more) break;
        writeMenuPrompt();
    }
    // Must not return, since runProgram is declared noreturn.
    terminateProgram(0);
}

}  // namespace multiband
