#pragma once
// Key L (the listing of every item) and key S (the framed table file).

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

#include <string>

class TextFileWriter;

namespace tabelor {

/// Every item on the console (table.current walks the items): its specification
/// and, while tableComputed, its results; the answers of the ladder's
/// denormalization stay in denormalization for the next item.
void listTable(FilterTable& table, const Parameters& params, bool tableComputed,
               DenormalizationSettings& denormalization);
/// Asks for the file name, editing fileName (the last file name of the program),
/// and writes the table file there. A save that fails ("[*] Erro ao gravar NAME:
/// REASON") asks for the name again on an empty field, until a save succeeds
/// (true; fileName is the name saved to) or the answer is empty (false).
bool saveTable(std::string& fileName, const FilterTable& table, const Parameters& params, bool tableComputed);
/// The table file of the table (specification part, then the results); false,
/// after its "[*] Erro ao gravar" line, when it could not be saved.
bool writeTableFile(const std::string& path, const FilterTable& table, const Parameters& params,
                    bool tableComputed);
/// What writeTableFile writes, into a file already open.
void writeTableContents(TextFileWriter& file, const FilterTable& table, const Parameters& params,
                        bool tableComputed);
/// The filters' specification part (count line, header line, two lines per filter), which
/// the reader of specification files reads back.
void writeSpecificationPart(TextFileWriter& file, const FilterTable& table);
/// The framed result tables of a computed table, in their order.
void writeResultTables(TextFileWriter& file, const FilterTable& table, const Parameters& params);
/// The lattice tables of the chosen lattice realizations, for items 1..count.
void writeLatticeTables(TextFileWriter& file, const FilterTable& table, const Parameters& params);

}  // namespace tabelor
