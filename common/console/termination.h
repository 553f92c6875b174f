#pragma once
// Internal to the kit: the termination table and the test hook.

#include "common/console/console.h"

#include <string>

namespace termination {

/// The message of a termination code in a program (code 1 is tabelor's own).
std::string messageFor(int code, ProgramKind program);

/// Called, once the message is written, instead of ending the process (tests
/// throw from it). Returns the previous hook; nullptr ends the process as usual.
using Hook = void (*)(int code);
Hook setHook(Hook hook);

}  // namespace termination
