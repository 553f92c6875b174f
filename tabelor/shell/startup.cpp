/*
 * Brings the program from nothing to a shown banner and loaded parameters. startUp runs the steps
 * in a fixed order on one TabelorState: console and toolbox profile first, then graphics, text
 * mode, an empty uncomputed table, the banner and last the configuration. setUpGraphics fills only
 * the GraphSettings it is given, so it can also run without the rest.
 */
#include "tabelor/shell/startup.h"

#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/termination.h"
#include "common/graphics/graphics.h"
#include "tabelor/approx/profile.h"
#include "tabelor/shell/configuration.h"

#include <cstdlib>

namespace tabelor {

void setUpGraphics(GraphSettings& g) {
    int driver = graphics::detect;
    int mode = 0;
    graphics::detectGraph(driver, mode);
    if (driver == graphics::cga) mode = graphics::cgaMode320x200;
    const char* driverPath = std::getenv("TPBGI");
    // Not tested here: a missing driver shows only when a graph is asked for.
    graphics::initGraph(driver, mode, driverPath ? driverPath : "");
    g.plotLeft = 57;
    g.plotTop = 0;
    // Read after initGraph, since the extent belongs to the opened mode: 320×200 gives right 319
    // and bottom 199 − 10 = 189.
    g.plotRight = graphics::maxX();
    g.plotBottom = graphics::maxY() - 10;
    if (driver == graphics::cga) {
        g.frameColor = 3;
        g.markColor = 1;
        g.gridColor = 2;
    } else {
        g.frameColor = 63;
        g.markColor = 62;
        g.gridColor = 7;
    }
}

std::string bannerVersionLine() { return "Versäo " + std::string(programVersion) + " - Precisäo extendida"; }

namespace {

void showBanner() {
    clearScreen();
    highlightOut << "[Tabelor]";
    highlightOut.endLine();
    highlightOut << "[----------------------------------------------------------------------]";
    highlightOut.endLine();
    plainOut << "Tabelas de filtros passa-baixas normalizados, simétricos e antimétricos";
    plainOut.endLine();
    plainOut << bannerVersionLine();
    plainOut.endLine();
}

}  // namespace

void startUp(TabelorState& state) {
    consoleInit(terminationTexts());
    installToolboxProfile(toolboxProfile());
    setUpGraphics(state.graph);
    textMode80();
    setDefaultToolboxSettings();
    createTable(state.table);
    state.tableComputed = false;
    state.fileName.clear();
    state.terminate = false;
    showBanner();
    // Stays behind showBanner, whose clearScreen would wipe a message printed earlier.
    graphics::reportPngFolderProblem();
    loadConfiguration(state.params);
}

}  // namespace tabelor
