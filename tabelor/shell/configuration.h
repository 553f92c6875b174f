#pragma once
// The configuration file tabelor2.cfg: 22 of the 23 program parameters kept
// between runs, in the current directory, lines ended by CR LF.

#include "tabelor/model/state.h"

#include <string_view>
#include <vector>

class TextFileReader;
struct FileFault;
struct ToolboxSettings;

namespace tabelor {

inline constexpr std::string_view programVersion = "1.4j de 21/07/06";
inline constexpr const char* configurationFileName = "tabelor2.cfg";

/// Missing file or another version's file: the parameters keep their values.
/// A corrupt file (a bad number, a value missing at its end) or one that cannot
/// be read as a file (a folder, a FIFO...) is ignored whole: its "[*] Arquivo
/// tabelor2.cfg..." line, then "[*] Configuraçäo ignorada: ..."; the parameters
/// keep their built-in values and the file stays as it is. A number out of its
/// range is told with its line and reason ("...; mantido o valor inicial") and
/// only that parameter keeps its value. The toolbox's own parameters are read
/// into toolboxSettings.
void loadConfiguration(Parameters& params);
/// The configuration in a reader: true when it was taken; false with the
/// values unchanged for another version's file (file not refused) or a corrupt
/// one (file.refused(), fault() says where and why). A number outside the range
/// the parameters dialog takes keeps the value the parameter had, its line and
/// reason added to refusedValues; the others are taken.
bool readConfigurationFrom(TextFileReader& file, Parameters& params, ToolboxSettings& settings,
                           std::vector<FileFault>* refusedValues = nullptr);
/// Writes the version line and parameters 1..22 (not saveConfigOnExit); false,
/// after "[*] Erro ao gravar tabelor2.cfg: REASON", when it could not be saved.
bool saveConfiguration(const Parameters& params);

}  // namespace tabelor
