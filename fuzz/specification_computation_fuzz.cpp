// From a specification file to its table file, as batch mode goes: whatever
// the reader takes is computed, realized, certified and written without an
// end of the program (an overflow, an invalid operation, a range check, a
// question nobody can answer), at every attenuation and target the reader
// takes. Tables of up to two filters of order up to 16 keep each input within
// a second or so.

#include "fuzz/fuzz_input.h"
#include "fuzz/table_computation.h"
#include "tabelor/shell/specfile.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int largestCount = 2;
constexpr int largestOrder = 16;

bool withinReach(const tabelor::FilterTable& table) {
    if (table.count > largestCount) return false;
    for (int i = 1; i <= table.count; ++i) {
        const tabelor::TableItem& item = table.item(i);
        if (item.order > largestOrder) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tabelor::TabelorState& state = fuzzing::freshTabelorState();
    fuzzing::inputFile().fill(data, size);
    const tabelor::SpecReadResult read =
        tabelor::readSpecificationFile(fuzzing::inputFile().path(), state.table, state.tableComputed);
    fuzzing::clearConsole();
    if (read != tabelor::SpecReadResult::ok || !withinReach(state.table)) return 0;
    fuzzing::computeAndWrite(state);
    return 0;
}
