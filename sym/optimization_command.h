#pragma once
// The O command: the dialog of the symmetric approximation, ε and α, the
// modified approximation for even n, then optimizeSymmetric.

#include "sym/state.h"

namespace sym {

void optimizationCommand(SymState& state);

}  // namespace sym
