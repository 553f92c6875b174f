#pragma once
// The configuration file tabelor2.cfg: 22 of the 23 program parameters kept
// between runs, in the current directory, lines ended by CR LF.

#include "tabelor/model/state.h"

#include <string_view>

namespace tabelor {

inline constexpr std::string_view programVersion = "1.4j de 21/07/06";
inline constexpr const char* configurationFileName = "tabelor2.cfg";

/// Missing file or another version's file: the parameters keep their values.
/// A file that ends early sets the values it holds and keeps the rest.
/// A malformed number ends the program with code 106. The toolbox's own
/// parameters are read into toolboxSettings.
void loadConfiguration(Parameters& params);
/// Writes the version line and parameters 1..22 (not saveConfigOnExit).
void saveConfiguration(const Parameters& params);

}  // namespace tabelor
