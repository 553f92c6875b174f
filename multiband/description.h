#pragma once
// What multiband-approx says of itself on its command line (--help, --version).

#include "common/shell/program_description.h"

namespace multiband {

shell::ProgramDescription programDescription();

}  // namespace multiband
