#pragma once
// The configuration file tabelor2.cfg: 22 of the 23 program parameters kept
// between runs, in the current directory, lines ended by CR LF.

#include "tabelor/model/state.h"

#include <string_view>

class TextFileReader;
struct ToolboxSettings;

namespace tabelor {

inline constexpr std::string_view programVersion = "1.4j de 21/07/06";
inline constexpr const char* configurationFileName = "tabelor2.cfg";

/// Missing file or another version's file: the parameters keep their values.
/// A corrupt file (a bad number, a value missing at its end) or one that cannot
/// be read as a file (a folder, a FIFO...) is ignored whole: its "[*] Arquivo
/// tabelor2.cfg..." line, then "[*] Configuraçäo ignorada: ..."; the parameters
/// keep their built-in values and the file stays as it is. The toolbox's own
/// parameters are read into toolboxSettings.
void loadConfiguration(Parameters& params);
/// The configuration in a reader: true when it was taken; false with the
/// values unchanged for another version's file (file not refused) or a corrupt
/// one (file.refused(), fault() says where and why).
bool readConfigurationFrom(TextFileReader& file, Parameters& params, ToolboxSettings& settings);
/// Writes the version line and parameters 1..22 (not saveConfigOnExit); false,
/// after "[*] Erro ao gravar tabelor2.cfg: REASON", when it could not be saved.
bool saveConfiguration(const Parameters& params);

}  // namespace tabelor
