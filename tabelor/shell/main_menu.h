#pragma once
// The main menu of tabelor and its command loop.

namespace tabelor {

/// Ten lines, fourteen while the table is computed.
void showMainMenu();

/// Writes the "[#]" prompt, then reads and runs commands until the user
/// confirms the end (status 0). Never returns.
[[noreturn]] void runCommandLoop();

}  // namespace tabelor
