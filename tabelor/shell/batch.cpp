#include "tabelor/shell/batch.h"

#include "common/console/file_saving.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/termination.h"
#include "common/console/textfile.h"
#include "common/console/unattended_input.h"
#include "tabelor/approx/compute_table.h"
#include "tabelor/shell/bench_netlists.h"
#include "tabelor/shell/certificate_rule.h"
#include "tabelor/shell/json_table.h"
#include "tabelor/shell/specfile.h"
#include "tabelor/shell/table_file.h"

namespace tabelor {

namespace {


/// sysexits.h's EX_DATAERR and EX_IOERR: some input gave no table; some table
/// could not be written.
constexpr int statusTablesNotComputed = 65;
constexpr int statusTablesNotSaved = 74;

/// "[*] LABEL: a.txt, b.txt" (the names on plainOut: brackets in them are characters).
void writeNameList(const char* label, const std::vector<std::string>& names) {
    highlightOut << "[*] ";
    plainOut << label;
    for (std::size_t i = 0; i < names.size(); ++i) plainOut << (i == 0 ? "" : ", ") << shownFileName(names[i]);
    plainOut.endLine();
}

/// What the run could not do, as its last lines: the tables not saved, then
/// the tables not computed.
struct BatchOutcome {
    std::vector<std::string> notComputed;
    std::vector<std::string> notSaved;

    void report() const {
        if (!notSaved.empty()) writeNameList("Tabelas näo gravadas: ", notSaved);
        if (!notComputed.empty()) writeNameList("Tabelas näo calculadas: ", notComputed);
    }
    int status() const {
        if (!notComputed.empty()) return statusTablesNotComputed;
        return notSaved.empty() ? 0 : statusTablesNotSaved;
    }
};

}  // namespace

bool replaceWithTableFile(const std::string& path, const FilterTable& table, const Parameters& params,
                          bool tableComputed, std::optional<FileIdentity> readFile) {
    return saveTextFile(
        path, [&](TextFileWriter& file) { writeTableContents(file, table, params, tableComputed); }, readFile);
}

void runBatch(const std::vector<std::string>& files, TabelorState& state, bool writeJson, bool writeNetlists) {
    highlightOut.lineFeed();
    highlightOut << "[Modo \"batch\"]";
    highlightOut.lineFeed();
    highlightOut.endLine();
    BatchOutcome outcome;
    for (const std::string& file : files) {
        state.fileName = file;
        // A missing file, or one the reader refuses, is never overwritten.
        ReadSpecificationFile read;
        if (readSpecificationFile(file, state.table, state.tableComputed, &read) != SpecReadResult::ok) {
            outcome.notComputed.push_back(file);
            // At a terminal the user can take over: batch mode ends and the command
            // loop starts, as it always did. Without one nobody can: the run goes on.
            if (!inputIsTerminal()) continue;
            outcome.report();
            return;
        }
        {
            // Nobody answers in batch mode: the ladder's details and every question take their defaults.
            UnattendedInput unattended;
            computeTable(state.table, state.params, state.tableComputed, Attendance::unattended);
        }
        // A network that is not the filter designed makes the table not computed.
        // Each certificate is taken once, for the rule and the JSON alike.
        const TableCertificates certificates = state.tableComputed ? certifyTable(state) : TableCertificates{};
        const FilterReasons failures = failedCertificates(certificates);
        if (!failures.empty()) state.tableComputed = false;
        if (!state.tableComputed) {
            const std::string why = certificateFailureWords(certificates, failures);
            outcome.notComputed.push_back(why.empty() ? file : file + " (" + why + ")");
        }
        // A table not written is still the user's, should the command loop take over.
        state.tableUnsaved = !replaceWithTableFile(file, state.table, state.params, state.tableComputed, read.identity);
        // The JSON and the netlists never say more than the table file: none where that was not written.
        const bool jsonWritten = !writeJson || (!state.tableUnsaved && writeJsonTable(state, file, failures, &certificates));
        const bool netlistsWritten = !writeNetlists || state.tableUnsaved || writeBatchNetlists(state, file);
        if (state.tableUnsaved || !jsonWritten || !netlistsWritten) outcome.notSaved.push_back(file);
    }
    outcome.report();
    terminateWithStatus(outcome.status());
}

}  // namespace tabelor
