#pragma once
// What sym-approx says of itself on its command line (--help, --version).

#include "common/shell/program_description.h"

namespace sym {

shell::ProgramDescription programDescription();

}  // namespace sym
