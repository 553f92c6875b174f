// The reader of specification files (tabelor's A and batch mode) on any bytes:
// it takes the file or refuses it whole, never ends the program, and a file it
// takes reads back the same once written as the table file writes it.

#include "common/console/textfile.h"
#include "fuzz/fuzz_input.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/specfile.h"
#include "tabelor/shell/table_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

tabelor::TabelorState& state() {
    static tabelor::TabelorState instance = [] {
        tabelor::TabelorState s;
        tabelor::setDefaultToolboxSettings();
        tabelor::createTable(s.table);
        return s;
    }();
    return instance;
}

/// Whether the table file's fixed 10 decimals carry the attenuations: below
/// 5E-11 dB an attenuation is written as 0, which no reader takes.
bool attenuationsWritable(const tabelor::FilterTable& t) {
    for (int i = 1; i <= t.count; ++i)
        if (t.item(i).amax < 1e-10L || t.item(i).amin < 1e-10L) return false;
    return true;
}

/// What a reader decides of a table: the count and each filter's order and zeros.
std::vector<int> shape(const tabelor::FilterTable& t) {
    std::vector<int> values{t.count};
    for (int i = 1; i <= t.count; ++i) {
        const tabelor::TableItem& item = t.item(i);
        values.insert(values.end(), {item.order, item.originZeros, item.infinityZeros});
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tabelor::TabelorState& s = state();
    fuzzing::inputFile().fill(data, size);
    const std::vector<int> before = shape(s.table);
    const tabelor::SpecReadResult result =
        tabelor::readSpecificationFile(fuzzing::inputFile().path(), s.table, s.tableComputed);
    fuzzing::clearConsole();
    if (result != tabelor::SpecReadResult::ok) {
        if (shape(s.table) != before) fuzzing::fail("a refused file changed the table");
        return 0;
    }
    // What was taken is written as the table file's first part and read again.
    if (!attenuationsWritable(s.table)) return 0;
    const std::string written = fuzzing::scratchFile().path();
    {
        TextFileWriter file(written);
        tabelor::writeSpecificationPart(file, s.table);
        if (file.close() != 0) fuzzing::fail("writing the filters' part of the table file");
    }
    const std::vector<int> taken = shape(s.table);
    if (tabelor::readSpecificationFile(written, s.table, s.tableComputed) != tabelor::SpecReadResult::ok)
        fuzzing::fail("a table file does not read back");
    fuzzing::clearConsole();
    if (shape(s.table) != taken) fuzzing::fail("a table file reads back as another specification");
    return 0;
}
