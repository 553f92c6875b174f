/*
 * Turns each ladder of a computed table into a SPICE file named after the table file. A filter
 * passes through the range check, denormalization, writing and the certificate check in that
 * order; a failure skips its remaining steps but not the filters after it.
 */
#include "tabelor/shell/bench_netlists.h"

#include "common/console/output_channel.h"
#include "tabelor/approx/certificate.h"
#include "tabelor/shell/certificate_listing.h"
#include "tabelor/shell/denormalize.h"
#include "tabelor/shell/denormalize_netlist.h"

#include <filesystem>

namespace tabelor {

std::string netlistPathFor(const std::string& tableFile, int filter) {
    std::filesystem::path path(tableFile);
    // Only the last extension goes: a.b.txt and filter 1 give a.b-1.cir.
    path.replace_extension();
    return path.string() + "-" + std::to_string(filter) + ".cir";
}

bool writeBatchNetlists(const TabelorState& state, const std::string& tableFile) {
    // Having no ladders to write counts as success.
    if (!state.tableComputed || !state.params.realizeLadder) return true;
    bool written = true;
    for (int i = 1; i <= state.table.count; ++i) {
        const TableItem& item = state.table.item(i);
        if (!ladderRealized(item)) continue;
        const std::string problem = circuitRangeProblem(item, state.denormalization);
        if (!problem.empty()) {
            highlightOut << "[*] [Filtro no. " << i << "]: ";
            plainOut << problem;
            plainOut.endLine();
            written = false;
            continue;
        }
        const DenormalizedCircuit circuit = denormalizedCircuit(item, state.params, state.denormalization);
        if (!writeSpiceNetlist(netlistPathFor(tableFile, i), circuit, item.order)) {
            written = false;
            continue;
        }
        // Reached only once the netlist is written; a warning leaves the result unchanged.
        warnCircuitCertificate(certifyCircuit(item, state.params, circuit.exact, circuit.mapping), i);
    }
    return written;
}

}  // namespace tabelor
