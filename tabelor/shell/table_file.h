#pragma once
// Key L (the listing of every item) and key S (the framed table file).

#include <string>

class TextFileWriter;

namespace tabelor {

void listTable();
void saveTable();
/// The table file of the present table (specification part, then the results).
void writeTableFile(const std::string& path);
/// What writeTableFile writes, into a file already open.
void writeTableContents(TextFileWriter& file);
/// The filters' specification part (count line, header line, two lines per filter), which
/// the reader of specification files reads back.
void writeSpecificationPart(TextFileWriter& file);
/// The framed result tables of a computed table, in their order.
void writeResultTables(TextFileWriter& file);
/// The lattice tables of the chosen lattice realizations, for items 1..count.
void writeLatticeTables(TextFileWriter& file);

}  // namespace tabelor
