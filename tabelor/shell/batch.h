#pragma once
// Batch mode: each specification file named on the command line is read,
// computed and replaced by its table file.

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

#include <string>
#include <vector>

namespace tabelor {

/// Ends the program with status 0 when every file was processed; returns when a
/// file is missing or refused, so that the caller enters the command loop with
/// the state as the last file left it. With writeJson each table file gets its
/// JSON twin beside it (json_table.h).
void runBatch(const std::vector<std::string>& files, TabelorState& state, bool writeJson = false);

/// `tabelor --json` without a file: one line, and the usage error of sysexits.h (64).
[[noreturn]] void refuseJsonWithoutFiles();

/// Replaces the file by the table file of the table without ever leaving it
/// truncated: the table goes to a temporary file in the same folder, which is
/// flushed to disk and then renamed over it (keeping its permissions).
void replaceWithTableFile(const std::string& path, const FilterTable& table, const Parameters& params,
                          bool tableComputed);

}  // namespace tabelor
