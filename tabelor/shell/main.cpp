// tabelor: tables of normalized lowpass filters, from their specification to
// the LC realizations.

#include "common/console/output_channel.h"
#include "common/shell/program_help.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/batch.h"
#include "tabelor/shell/description.h"
#include "tabelor/shell/main_menu.h"
#include "tabelor/shell/startup.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // --help, --version and a refused line end here, before the terminal is touched.
    const shell::StartRequest start = shell::readCommandLine(tabelor::programDescription(), argc, argv);
    if (start.endNow()) return start.exitStatus;
    // The one program state: tabelor is one process with one table.
    tabelor::TabelorState state;
    tabelor::startUp(state);
    const std::vector<std::string>& files = start.line.operands;
    // --json: batch mode that also writes each table as JSON.
    const bool json = start.line.has("json");
    if (!files.empty()) {
        // Returns only when a file is missing: the command loop takes over.
        tabelor::runBatch(files, state, json);
    } else {
        plainOut.endLine();
        tabelor::showMainMenu(state.tableComputed);
    }
    tabelor::runCommandLoop(state);
}
