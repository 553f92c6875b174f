#pragma once
// Specification files: read whole, checked, then put into the table.

#include "tabelor/model/table.h"

#include <string>

namespace tabelor {

enum class SpecReadResult { ok, missing, refused };

/// Reads the file into the table (tableComputed cleared). A missing file
/// ("[*] Arquivo inexistente") or one whose count or filters break the rules
/// (a "[*] " line saying which) leaves the table as it was. A malformed number
/// ends the program with code 106.
SpecReadResult readSpecificationFile(const std::string& path, FilterTable& table, bool& tableComputed);

/// Key A: asks for the file name, editing fileName (the last file name of the
/// program), and reads it.
void readSpecification(std::string& fileName, FilterTable& table, bool& tableComputed);

}  // namespace tabelor
