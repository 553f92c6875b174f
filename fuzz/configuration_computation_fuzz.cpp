// From tabelor2.cfg to a fixed computation: whatever parameters the reader
// takes, a fifth-order Cauer filter and an even-order Cauer filter with every
// realization asked by the file are computed and written without an end of
// the program.

#include "common/console/textfile.h"
#include "common/poly/toolbox.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/table_computation.h"
#include "tabelor/shell/configuration.h"
#include "tabelor/shell/specfile.h"

#include <cstddef>
#include <cstdint>

namespace {

const char* const fixedTable =
    "2 filtros\n"
    " n        Amax/min px/y fx/y\n"
    " 5    1.0000000000    1  1 -1\n"
    "     40.0000000000    1  1 -1\n"
    " 6    0.5000000000    0  1 -1 1\n"
    "     50.0000000000    2  1 -1\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tabelor::TabelorState& state = fuzzing::freshTabelorState();
    fuzzing::inputFile().fill(data, size);
    TextFileReader::Opening opening = TextFileReader::open(fuzzing::inputFile().path());
    if (opening.outcome != FileReading::Outcome::read) return 0;
    if (!tabelor::readConfigurationFrom(*opening.file, state.params, toolboxSettings)) return 0;
    TextFileReader table(fixedTable);
    if (!tabelor::readSpecificationFrom(table, state.table, state.tableComputed)) fuzzing::fail("the fixed table");
    fuzzing::computeAndWrite(state);
    return 0;
}
