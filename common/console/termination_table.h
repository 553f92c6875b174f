#pragma once
// Internal to the kit: the termination table and the test hook.

#include "common/console/termination.h"

#include <string>

namespace termination {

/// The message of a termination code with the texts given to consoleInit.
std::string messageFor(int code);
/// The per-program texts (consoleInit sets them; tests set their own).
void setTexts(const TerminationTexts& texts);

/// Called, once the message is written, instead of ending the process (tests
/// throw from it). Returns the previous hook; nullptr ends the process as usual.
using Hook = void (*)(int code);
Hook setHook(Hook hook);

}  // namespace termination
