#pragma once
// The T command: every program parameter edited in a fixed order, with its
// current value as default; new values take effect at once.

#include "sym/state.h"

namespace sym {

void parametersCommand(SymState& state);

}  // namespace sym
