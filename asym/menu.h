#pragma once
// The main menu of asym-approx and its loop: one key, one command, "[#]".

#include "asym/state.h"

namespace asym {

void printMenu();

/// Runs the command of one key (already upper-cased; Esc and Enter are the
/// menu loop's own); a key without a command does nothing.
void runCommand(int key, AsymState& state);

/// Reads keys until Esc, which ends the program with code 0.
[[noreturn]] void menuLoop(AsymState& state);

}  // namespace asym
