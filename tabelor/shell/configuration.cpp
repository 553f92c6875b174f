/*
 * Reads and writes the program's parameters as a text file: a version line, ten flags, four
 * integers and eight reals. Three lists of pointers into Parameters and ToolboxSettings fix the
 * order, and both the reader and the writer walk them, so a change of order there changes the file
 * format. Reading fills copies and hands them over only at the end. A malformed file therefore
 * changes nothing, while a well-formed number out of its range costs only its own parameter.
 */
#include "tabelor/shell/configuration.h"

#include "common/approx/input_limits.h"
#include "common/console/file_saving.h"
#include "common/console/number_text.h"
#include "common/console/prompts.h"
#include "common/console/textfile.h"
#include "common/poly/toolbox.h"

#include <array>
#include <string>
#include <vector>

namespace tabelor {

namespace {

// The parameters in the order of the file: ten flags, four integers, eight reals.
std::array<bool*, 10> flagParameters(Parameters& p) {
    return {&p.normalizeCutoff, &p.saveF, &p.saveZeroImagOnly, &p.saveCte, &p.realizeLadder,
            &p.listLadderDetails, &p.realizeLattice, &p.latticeByImpedance, &p.realizeCoupledLattice,
            &p.realizeUncoupledLattice};
}

std::array<std::int16_t*, 4> intParameters(Parameters& p, ToolboxSettings& t) {
    return {&p.tableRealWidth, &p.tableRealDecimals, &t.realWidth, &t.realDecimals};
}

std::array<Real*, 8> realParameters(Parameters& p, ToolboxSettings& t) {
    return {&t.rootTolerance, &t.initialApproxRe, &t.initialApproxIm, &t.magnitudeTolerance,
            &p.optimizationTolerance, &t.pivotTolerance, &t.derivativeTolerance, &t.trimThreshold};
}

// Tested on the long, before narrowing: a cast to int16 would turn 70000 into 4464, which could
// pass the later checks.
bool fitsInt16(long value) { return value >= -32768 && value <= 32767; }

/// The limits of each number, as the parameters dialog keeps them (nullptr: any value).
using IntCheck = std::string (*)(int);
using RealCheck = std::string (*)(Real);

// Paired by index with intParameters: the two widths take any 16-bit value, and the two decimals
// have a check.
std::array<IntCheck, 4> intChecks() { return {nullptr, approx::decimalsProblem, nullptr, approx::decimalsProblem}; }

// Paired by index with realParameters, so an entry moved in one list must move in the other.
std::array<RealCheck, 8> realChecks() {
    return {approx::toleranceProblem,           approx::initialApproximationProblem,
            approx::initialApproximationProblem, approx::toleranceProblem,
            approx::toleranceProblem,           approx::toleranceProblem,
            approx::derivativeToleranceProblem, approx::relativeToleranceProblem};
}

/// A value out of its range is refused at its line and keeps the value it had.
template <class T>
void takeChecked(TextFileReader& file, T& parameter, T value, const std::string& problem,
                 std::vector<FileFault>* refusedValues) {
    // An empty problem means the value is accepted. A caller that passes no list still has the old
    // value kept, but learns nothing of the refusal.
    if (problem.empty()) {
        parameter = value;
    } else if (refusedValues != nullptr) {
        refusedValues->push_back({file.lineOfLastToken(), problem});
    }
}

void refuseEarlyEnd(TextFileReader& file) {
    // Called before each value is read, so that a file cut short is refused as lacking a value.
    if (file.atEnd()) file.refuseHere("falta um valor");
}

}  // namespace

bool readConfigurationFrom(TextFileReader& file, Parameters& params, ToolboxSettings& settings,
                           std::vector<FileFault>* refusedValues) {
    if (file.atEnd() || file.readLine() != programVersion) return false;
    // Work on copies: a fault in the twelfth value must not leave the caller with the eleven
    // before it already changed.
    Parameters readParams = params;
    ToolboxSettings readSettings = settings;
    // A flag line counts only by its first character: a capital T is true.
    for (bool* flag : flagParameters(readParams)) {
        refuseEarlyEnd(file);
        if (file.refused()) return false;
        const std::string line = file.readLine();
        *flag = !line.empty() && line[0] == 'T';
    }
    // The numbers are tokens, whatever their line layout.
    const auto ints = intParameters(readParams, readSettings);
    for (std::size_t i = 0; i < ints.size(); ++i) {
        refuseEarlyEnd(file);
        const long read = file.readInt();
        if (file.refused()) return false;
        const IntCheck check = intChecks()[i];
        // The 16-bit range comes first, so the parameter's own check sees only numbers that fit.
        // For 70000 the range message is given and the check is not called.
        const std::string problem = !fitsInt16(read) ? "número fora de -32768..32767"
                                    : check != nullptr ? check(static_cast<int>(read))
                                                       : std::string();
        // The 0 is a placeholder for a refused number; takeChecked does not store it, because the
        // problem is then not empty.
        takeChecked(file, *ints[i], static_cast<std::int16_t>(problem.empty() ? read : 0), problem, refusedValues);
    }
    const auto reals = realParameters(readParams, readSettings);
    for (std::size_t i = 0; i < reals.size(); ++i) {
        refuseEarlyEnd(file);
        const Real read = file.readReal();
        if (file.refused()) return false;
        takeChecked(file, *reals[i], read, realChecks()[i](read), refusedValues);
    }
    // Reached only when every value could be read; from here on the caller sees the new parameters
    // together.
    params = readParams;
    settings = readSettings;
    return true;
}

void loadConfiguration(Parameters& params) {
    TextFileReader::Opening opening = TextFileReader::open(configurationFileName);
    // With no file there is nothing to report, and the parameters stay as they are.
    if (opening.outcome == FileReading::Outcome::missing) return;
    std::vector<FileFault> refusedValues;
    if (opening.outcome == FileReading::Outcome::read &&
        readConfigurationFrom(*opening.file, params, toolboxSettings, &refusedValues)) {
        // The file was taken as a whole; each number refused on the way is reported on its own
        // line, with the note that the initial value was kept.
        for (FileFault& fault : refusedValues) {
            fault.reason += "; mantido o valor inicial";
            reportFileFault(configurationFileName, fault);
        }
        return;
    }
    if (opening.outcome == FileReading::Outcome::read && !opening.file->refused()) return;  // another version's file
    // The reader holds the fault when the file was opened and its content refused; otherwise the
    // fault comes from the opening itself.
    reportFileFault(configurationFileName, opening.file ? opening.file->fault() : opening.fault);
    writeLine("[*] Configuraçäo ignorada: parâmetros com os valores iniciais");
}

bool saveConfiguration(const Parameters& params) {
    // The field lists point into the parameters for reading them too: writing
    // goes through a copy, so that one list gives the order of both.
    Parameters saved = params;
    ToolboxSettings settings = toolboxSettings;
    return saveTextFile(configurationFileName, [&](TextFileWriter& file) {
        // Set before the first line is written, so that the version line ends in CR LF too.
        file.useCrLf(true);
        file << programVersion;
        file.endLine();
        for (bool* flag : flagParameters(saved)) {
            file << (*flag ? "TRUE" : "FALSE");
            file.endLine();
        }
        for (std::int16_t* value : intParameters(saved, settings)) {
            file << static_cast<long>(*value);
            file.endLine();
        }
        for (Real* value : realParameters(saved, settings)) {
            file << formatScientific(*value);
            file.endLine();
        }
    });
}

}  // namespace tabelor
