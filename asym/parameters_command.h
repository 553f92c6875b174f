#pragma once

#include "asym/state.h"

namespace asym {

/// T: every program parameter in turn, the current value as the default.
void parametersCommand(AsymState& state);

}  // namespace asym
