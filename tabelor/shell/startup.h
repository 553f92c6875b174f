#pragma once
// The start-up of tabelor up to its configuration: console kit, graphics,
// table, banner, configuration file.

namespace tabelor {

struct GraphSettings;

void startUp();
/// Driver and mode detected (CGA in its 320×200 mode), the layer opened with
/// the folder of TPBGI, the plot rectangle and the graph colours set.
void setUpGraphics(GraphSettings& graph);

}  // namespace tabelor
