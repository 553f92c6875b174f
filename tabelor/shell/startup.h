#pragma once
// The start-up of tabelor up to its configuration: console kit, graphics,
// table, banner, configuration file.

namespace tabelor {

void startUp();

}  // namespace tabelor
