#pragma once
// What the toolbox does the sym-approx way.

#include "common/poly/program_profile.h"

namespace sym {

const ToolboxProfile& toolboxProfile();

}  // namespace sym
