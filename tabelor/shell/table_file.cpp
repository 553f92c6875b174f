/*
 * Writes the filter table as text and runs the dialogue that picks its file. saveTable asks for a
 * name and hands it to writeTableFile, which lets saveTextFile open the file and call
 * writeTableContents. That writes the specification part in every case and the result tables only
 * for a computed table.
 */
#include "tabelor/shell/table_file.h"

#include "common/console/file_saving.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/textfile.h"
#include "common/console/value_input.h"
#include "tabelor/shell/table_file_frames.h"

namespace tabelor {

namespace {

/// The extremum targets of one side, each after a blank in at least 2 characters.
std::string targetValues(const std::array<Real, 21>& values, int count) {
    std::string text;
    // Targets count from 1, so element 0 is never written and count may be at most 20.
    for (int k = 1; k <= count; ++k) text += " " + alignRight(formatCompact(values[k]), 2);
    return text;
}

std::string integerField(int value, int width) { return alignRight(std::to_string(value), width); }

}  // namespace

void writeSpecificationPart(TextFileWriter& file, const FilterTable& t) {
    file << std::to_string(t.count) << " filtros";
    file.endLine();
    file << " n " << alignRight("Amax/min", 15) << " px/y" << " fx/y";
    file.endLine();
    for (int i = 1; i <= t.count; ++i) {
        const TableItem& item = t.item(i);
        // The zeros at the origin take no targets and the rest pair up: order 5 with 1 zero gives
        // (5 − 1) / 2 = 2 targets. Order and blank fill three characters, matched by the three
        // blanks that open the amin line, so both attenuations share a column.
        file << integerField(item.order, 2) << ' ' << formatFixed(item.amax, 15, 10)
             << integerField(item.originZeros, 5)
             << targetValues(item.xExtremumValue, (item.order - item.originZeros) / 2);
        file.endLine();
        file << "   " << formatFixed(item.amin, 15, 10) << integerField(item.infinityZeros, 5)
             << targetValues(item.yExtremumValue, (item.order - item.infinityZeros) / 2);
        file.endLine();
    }
}

void writeTableContents(TextFileWriter& file, const FilterTable& table, const Parameters& params,
                        bool tableComputed) {
    writeSpecificationPart(file, table);
    if (!tableComputed) {
        file << "Tabela näo calculada";
        file.endLine();
        return;
    }
    writeResultTables(file, table, params);
}

bool writeTableFile(const std::string& path, const FilterTable& table, const Parameters& params,
                    bool tableComputed) {
    return saveTextFile(path, [&](TextFileWriter& file) { writeTableContents(file, table, params, tableComputed); });
}

bool saveTable(std::string& fileName, const FilterTable& table, const Parameters& params, bool tableComputed) {
    // The first answer edits the last file name; after a failure the name is
    // asked again on an empty field. A blank answer gives up.
    std::string name = fileName;
    // Ends only by a return: false on a blank answer, true after a successful save.
    for (bool first = true;; first = false) {
        highlightOut << "Arquivo onde salvar a tabela: ";
        editField(name, whereX(), whereY(), 1);
        plainOut.endLine();
        // The first answer is remembered even if it is blank or its save fails; a later one
        // replaces it only once its save succeeds.
        if (first) fileName = name;
        if (name.find_first_not_of(" \t") == std::string::npos) return false;
        if (writeTableFile(name, table, params, tableComputed)) {
            fileName = name;
            return true;
        }
        name.clear();
    }
}

}  // namespace tabelor
