#pragma once
// What the toolbox does the asym-approx way.

#include "common/poly/program_profile.h"

namespace asym {

const ToolboxProfile& toolboxProfile();

}  // namespace asym
