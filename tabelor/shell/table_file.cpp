#include "shell/table_file.h"

// Placeholder until the listings land.
namespace tabelor {
void listTable() {}
void saveTable() {}
void writeTableFile(const std::string&) {}
}  // namespace tabelor
