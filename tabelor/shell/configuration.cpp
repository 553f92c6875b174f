#include "tabelor/shell/configuration.h"

#include "common/console/console.h"
#include "common/console/textfile.h"
#include "common/poly/toolbox.h"

#include <array>

namespace tabelor {

namespace {

// The parameters in the order of the file: ten flags, four integers, eight reals.
std::array<bool*, 10> flagParameters(Parameters& p) {
    return {&p.normalizeCutoff, &p.saveF, &p.saveZeroImagOnly, &p.saveCte, &p.realizeLadder,
            &p.listLadderDetails, &p.realizeLattice, &p.latticeByImpedance, &p.realizeCoupledLattice,
            &p.realizeUncoupledLattice};
}

std::array<std::int16_t*, 4> intParameters(Parameters& p) {
    return {&p.tableRealWidth, &p.tableRealDecimals, &toolboxSettings.realWidth,
            &toolboxSettings.realDecimals};
}

std::array<Real*, 8> realParameters(Parameters& p) {
    ToolboxSettings& t = toolboxSettings;
    return {&t.rootTolerance, &t.initialApproxRe, &t.initialApproxIm, &t.magnitudeTolerance,
            &p.optimizationTolerance, &t.pivotTolerance, &t.derivativeTolerance, &t.trimThreshold};
}

/// Reads what the file holds; returns early, values kept, where the file ends.
void readParameters(TextFileReader& file, Parameters& params) {
    // A flag line counts only by its first character: a capital T is true.
    for (bool* flag : flagParameters(params)) {
        if (file.atEnd()) return;
        const std::string line = file.readLine();
        *flag = !line.empty() && line[0] == 'T';
    }
    // The numbers are tokens, whatever their line layout.
    for (std::int16_t* value : intParameters(params)) {
        if (file.atEnd()) return;
        *value = file.readInt();
    }
    for (Real* value : realParameters(params)) {
        if (file.atEnd()) return;
        *value = file.readReal();
    }
}

}  // namespace

void loadConfiguration(Parameters& params) {
    auto file = TextFileReader::open(configurationFileName);
    if (!file) return;
    if (file->atEnd() || file->readLine() != programVersion) return;
    readParameters(*file, params);
}

void saveConfiguration(const Parameters& params) {
    // The field lists point into the parameters for reading them too: writing
    // goes through a copy, so that one list gives the order of both.
    Parameters saved = params;
    TextFileWriter file(configurationFileName);
    file.useCrLf(true);
    file << programVersion;
    file.endLine();
    for (bool* flag : flagParameters(saved)) {
        file << (*flag ? "TRUE" : "FALSE");
        file.endLine();
    }
    for (std::int16_t* value : intParameters(saved)) {
        file << static_cast<long>(*value);
        file.endLine();
    }
    for (Real* value : realParameters(saved)) {
        file << formatScientific(*value);
        file.endLine();
    }
    file.close();
}

}  // namespace tabelor
