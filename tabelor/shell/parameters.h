#pragma once
// Key P: the 23 program parameters, each asked with its value as default.

#include "tabelor/model/state.h"

namespace tabelor {

/// Each of params and the toolbox's own settings, in the order of the list.
void editParameters(Parameters& params);

}  // namespace tabelor
