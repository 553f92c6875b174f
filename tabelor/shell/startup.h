#pragma once
// The start-up of tabelor up to its configuration: console kit, graphics,
// table, banner, configuration file.

#include "tabelor/model/state.h"

#include <string>

namespace tabelor {

/// The banner's version line, "Versäo 1.4j de 21/07/06 - Precisäo extendida"
/// (--version shows it too).
std::string bannerVersionLine();
/// Sets the program state up as at the start of a run.
void startUp(TabelorState& state);
/// Driver and mode detected (CGA in its 320×200 mode), the layer opened with
/// the folder of TPBGI, the plot rectangle and the graph colours set.
void setUpGraphics(GraphSettings& graph);

}  // namespace tabelor
