#pragma once
// Specification files: read whole, checked, then put into the table.

#include "common/console/file_reading.h"
#include "tabelor/model/table.h"

#include <string>

class TextFileReader;

namespace tabelor {

enum class SpecReadResult { ok, missing, refused };

/// The file a specification was read from, kept open so that batch mode
/// replaces exactly that file.
struct ReadSpecificationFile {
    FileIdentity identity;
    OwnedDescriptor descriptor;
};

/// Reads the file into the table (tableComputed cleared). A missing file
/// ("[*] Arquivo inexistente") or one that cannot be read as a specification
/// ("[*] Arquivo NAME, linha L: REASON": a bad or missing number, a count or a
/// filter that breaks the rules; or the whole file: a folder, empty...) leaves
/// the table as it was. With kept, a file read stays open there.
SpecReadResult readSpecificationFile(const std::string& path, FilterTable& table, bool& tableComputed,
                                     ReadSpecificationFile* kept = nullptr);
/// The specification in a reader: false, the table as it was, when the file is
/// refused (file.fault() says where and why).
bool readSpecificationFrom(TextFileReader& file, FilterTable& table, bool& tableComputed);

/// Key A: asks for the file name, editing fileName (the last file name of the
/// program), and reads it.
void readSpecification(std::string& fileName, FilterTable& table, bool& tableComputed);

}  // namespace tabelor
