#pragma once
// The machine-readable table: `tabelor --json FILE...` writes, beside each
// table file, the same table as JSON (ex.txt → ex.json) with every number to
// the last bit of its 80-bit real. docs/json.md describes the document.

#include "common/console/json_document.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/certificate_rule.h"

#include <string>

namespace tabelor {

/// The JSON file of a specification file: its extension replaced by .json
/// (one added where it has none); the folder is the file's.
std::string jsonPathFor(const std::string& specificationFile);

/// The document of the table as the program state holds it after its
/// computation; each filter of a table not computed gives its reason
/// (reasons, or "tableNotComputed"). certificates, when given, are the
/// filters' (certifyTable's); else each is taken here.
JsonDocument tableJson(const TabelorState& state, const std::string& specificationFile,
                       const FilterReasons& reasons = {}, const TableCertificates* certificates = nullptr);

/// Writes the document beside the specification file, then the certificate's
/// warning line for each filter whose network departs from K(jw); false when
/// the document could not be written (its "[*] Erro ao gravar" line told why).
bool writeJsonTable(const TabelorState& state, const std::string& specificationFile,
                    const FilterReasons& reasons = {}, const TableCertificates* certificates = nullptr);

}  // namespace tabelor
