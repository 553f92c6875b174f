#pragma once
// The main menu of sym-approx and its loop: one key, one command, "[#]".

#include "sym/state.h"

namespace sym {

void printMenu();

/// Runs the command of one key (already upper-cased; Esc and Enter are the
/// menu loop's own); a key without a command does nothing.
void runCommand(int key, SymState& state);

/// Reads keys until Esc, which ends the program with code 0.
[[noreturn]] void menuLoop(SymState& state);

}  // namespace sym
