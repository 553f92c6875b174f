// tabelor: tables of normalized lowpass filters, from their specification to
// the LC realizations.

#include "common/console/console.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/batch.h"
#include "tabelor/shell/main_menu.h"
#include "tabelor/shell/startup.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The one program state: tabelor is one process with one table.
    tabelor::TabelorState state;
    tabelor::startUp(state);
    std::vector<std::string> files(argv + 1, argv + argc);
    // --json before the files: batch mode that also writes each table as JSON.
    const bool json = !files.empty() && files.front() == "--json";
    if (json) files.erase(files.begin());
    if (json && files.empty()) tabelor::refuseJsonWithoutFiles();
    if (!files.empty()) {
        // Returns only when a file is missing: the command loop takes over.
        tabelor::runBatch(files, state, json);
    } else {
        plainOut.endLine();
        tabelor::showMainMenu(state.tableComputed);
    }
    tabelor::runCommandLoop(state);
}
