/*
 * Gives each fuzz input the same static table state, reset to its defaults, then computes,
 * certifies and writes that table. Because the state is shared, a reference from an earlier call
 * sees the reset too. The tableComputed flag carries the outcome from the computation through the
 * certificates to both writers.
 */
#include "fuzz/table_computation.h"

#include "common/console/textfile.h"
#include "common/console/unattended_input.h"
#include "common/poly/program_profile.h"
#include "common/poly/toolbox.h"
#include "fuzz/fuzz_input.h"
#include "tabelor/approx/compute_table.h"
#include "tabelor/approx/profile.h"
#include "tabelor/shell/certificate_rule.h"
#include "tabelor/shell/json_table.h"
#include "tabelor/shell/table_file.h"

namespace fuzzing {

tabelor::TabelorState& freshTabelorState() {
    static tabelor::TabelorState state;
    // The comma expression installs the profile once, on the first call, while the settings below
    // are renewed on every call.
    static const bool profileInstalled = (installToolboxProfile(tabelor::toolboxProfile()), true);
    (void)profileInstalled;
    toolbox = ToolboxState{};
    tabelor::setDefaultToolboxSettings();
    state.params = tabelor::Parameters{};
    tabelor::createTable(state.table);
    state.tableComputed = false;
    return state;
}

void computeAndWrite(tabelor::TabelorState& state) {
    {
        UnattendedInput unattended;
        tabelor::computeTable(state.table, state.params, state.tableComputed, tabelor::Attendance::unattended);
    }
    const tabelor::FilterReasons failures =
        state.tableComputed ? tabelor::failedCertificates(state) : tabelor::FilterReasons{};
    // A table with a failed certificate is written as not computed, but the JSON still receives
    // the reasons.
    if (!failures.empty()) state.tableComputed = false;
    {
        TextFileWriter file(scratchFile().path());
        tabelor::writeTableContents(file, state.table, state.params, state.tableComputed);
        if (file.close() != 0) fail("writing the table file");
    }
    (void)tabelor::tableJson(state, "fuzz.txt", failures).dump(2, ' ', false, nlohmann::detail::error_handler_t::replace);
    clearConsole();
}

}  // namespace fuzzing
