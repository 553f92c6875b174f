#pragma once
// A table counts as computed only when the networks it realized are the
// filters designed: batch mode gives up a table whose certificate fails.

#include "tabelor/approx/certificate.h"
#include "tabelor/model/state.h"

#include <map>
#include <string>
#include <vector>

namespace tabelor {

/// Why filters of a table were not computed, by their number: only where the
/// reason is not the table's own ("tableNotComputed").
using FilterReasons = std::map<int, std::string>;

/// The JSON reason of a filter whose network departs from K(jw).
inline constexpr const char* certificateFailedReason = "certificateFailed";

/// Each filter's certificate by its number ([0] unused): taken once in batch
/// mode for the rule, the JSON and its warning lines.
using TableCertificates = std::vector<Certificate>;

/// The certificates of the table's filters.
TableCertificates certifyTable(const TabelorState& state);

/// The filters whose realized networks depart from K(jw) beyond the
/// certificate's tolerance, each told by its warning line; empty when every
/// network passes (or none was realized).
FilterReasons failedCertificates(const TableCertificates& certificates);
/// The same for the state's computed table, its certificates taken for it.
FilterReasons failedCertificates(const TabelorState& state);

/// The words of the last lines for such a table: "filtro no. 2: a rede difere
/// de K(jw) em 5.3E+2 dB" for the first filter that failed.
std::string certificateFailureWords(const TableCertificates& certificates, const FilterReasons& failures);

}  // namespace tabelor
