#pragma once
// The main menu of tabelor and its command loop.

#include "tabelor/model/state.h"

namespace tabelor {

/// Eleven lines, fifteen while the table is computed.
void showMainMenu(bool tableComputed);

/// Writes the "[#]" prompt, then reads and runs commands on the program state
/// until the user confirms the end (status 0). Never returns.
[[noreturn]] void runCommandLoop(TabelorState& state);

}  // namespace tabelor
