#pragma once
// What the toolbox does the multiband-approx way.

#include "common/poly/program_profile.h"

namespace multiband {

const ToolboxProfile& toolboxProfile();

}  // namespace multiband
