#pragma once
// What asym-approx says of itself on its command line (--help, --version).

#include "common/shell/program_description.h"

namespace asym {

shell::ProgramDescription programDescription();

}  // namespace asym
