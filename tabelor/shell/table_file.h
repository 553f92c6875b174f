#pragma once
// Key L (the listing of every item) and key S (the framed table file).

#include <string>

namespace tabelor {

void listTable();
void saveTable();
/// The table file of the present table (specification part, then the results).
void writeTableFile(const std::string& path);

}  // namespace tabelor
