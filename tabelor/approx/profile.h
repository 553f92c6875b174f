#pragma once
// What the console kit and the toolbox do the tabelor way.

#include "common/console/termination.h"
#include "common/poly/program_profile.h"

namespace tabelor {

/// Code 1 has tabelor's own message.
const TerminationTexts& terminationTexts();
const ToolboxProfile& toolboxProfile();

}  // namespace tabelor
