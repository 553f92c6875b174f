#pragma once
// Specification files: read whole, checked, then put into the table.

#include <string>

namespace tabelor {

enum class SpecReadResult { ok, missing, refused };

/// Reads the file into the table (tableComputed cleared). A missing file or one
/// whose filters break the rules leaves the table as it was.
SpecReadResult readSpecificationFile(const std::string& path);

}  // namespace tabelor
