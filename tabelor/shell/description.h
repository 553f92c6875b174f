#pragma once
// What tabelor says of itself on its command line (--help, --version).

#include "common/shell/program_description.h"

namespace tabelor {

shell::ProgramDescription programDescription();

}  // namespace tabelor
