// tabelor: tables of normalized lowpass filters, from their specification to
// the LC realizations.

#include "common/console/output_channel.h"
#include "common/shell/program_help.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/batch.h"
#include "tabelor/shell/bench_options.h"
#include "tabelor/shell/description.h"
#include "tabelor/shell/main_menu.h"
#include "tabelor/shell/order_command.h"
#include "tabelor/shell/startup.h"

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // --help, --version and a refused line end here, before the terminal is touched.
    const shell::StartRequest start = shell::readCommandLine(tabelor::programDescription(), argc, argv);
    if (start.endNow()) return start.exitStatus;
    // --json: batch mode that also writes each table as JSON (or --order's answer).
    const bool json = start.line.has("json");
    if (start.line.has("order")) {
        const tabelor::OrderRequest r = tabelor::orderRequestOf(start.line);
        tabelor::writeOrders(r.amax, r.amin, r.stopbandEdge, json, std::cout);
        return std::cout.flush() ? 0 : EIO;
    }
    // The one program state: tabelor is one process with one table.
    tabelor::TabelorState state;
    // A response on the command line: batch mode writes each ladder's netlist
    // so; should the command loop take over, they are the dialog's defaults.
    state.denormalization = tabelor::benchSettings(start.line);
    tabelor::startUp(state);
    const std::vector<std::string>& files = start.line.operands;
    if (!files.empty()) {
        // Returns only when a file is missing: the command loop takes over.
        tabelor::runBatch(files, state, json, state.denormalization.denormalize);
    } else {
        plainOut.endLine();
        tabelor::showMainMenu(state.tableComputed);
    }
    tabelor::runCommandLoop(state);
}
