// The reader of tabelor2.cfg on any bytes: it takes the file, ignores it
// (another version) or refuses it whole, never ends the program, and a file it
// refuses changes no parameter.

#include "common/console/textfile.h"
#include "common/poly/toolbox.h"
#include "fuzz/fuzz_input.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/configuration.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::inputFile().fill(data, size);
    tabelor::setDefaultToolboxSettings();
    tabelor::Parameters params;
    const tabelor::Parameters paramsBefore = params;
    const ToolboxSettings settingsBefore = toolboxSettings;
    TextFileReader::Opening opening = TextFileReader::open(fuzzing::inputFile().path());
    if (opening.outcome != FileReading::Outcome::read) return 0;
    if (tabelor::readConfigurationFrom(*opening.file, params, toolboxSettings)) return 0;
    // Refused or another version's: every value as it was, bit for bit.
    if (std::memcmp(&params, &paramsBefore, sizeof params) != 0 ||
        std::memcmp(&toolboxSettings, &settingsBefore, sizeof toolboxSettings) != 0)
        fuzzing::fail("a file not taken changed a parameter");
    return 0;
}
