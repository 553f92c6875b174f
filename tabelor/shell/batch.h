#pragma once
// Batch mode: each specification file named on the command line is read,
// computed and replaced by its table file.

#include "common/console/file_reading.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

#include <optional>
#include <string>
#include <vector>

namespace tabelor {

/// Processes every file and ends the program: status 0 when every table was
/// computed and written; otherwise its last lines name the files ("[*] Tabelas
/// näo gravadas: ", then "[*] Tabelas näo calculadas: ") and the status is 65
/// when a table was not computed (a file missing or refused counts so), else 74.
/// With a keyboard, a file missing or refused returns instead, so that the
/// caller enters the command loop with the state as the last file left it.
/// With writeJson each table file gets its JSON twin beside it (json_table.h);
/// with writeNetlists each filter with a ladder its netlist, denormalized as
/// state.denormalization asks (bench_netlists.h); one that cannot be
/// written counts the file as not written.
void runBatch(const std::vector<std::string>& files, TabelorState& state, bool writeJson = false,
              bool writeNetlists = false);

/// Replaces the file by the table file of the table without ever leaving it
/// truncated (file_saving.h: a temporary beside it, renamed over it). With
/// readFile, only that file is replaced: if the name now leads elsewhere the
/// file is left alone. False, after its "[*] Erro ao gravar" line, on failure.
bool replaceWithTableFile(const std::string& path, const FilterTable& table, const Parameters& params,
                          bool tableComputed, std::optional<FileIdentity> readFile = std::nullopt);

}  // namespace tabelor
