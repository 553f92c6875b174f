#pragma once
// The Bairstow failure dialog of sym-approx and asym-approx.

#include "common/poly/program_profile.h"

namespace shell {

/// "Problemas de convergência.", then a new tolerance (offered as the current
/// error and kept 1 % above what is typed, so that the error just reached
/// passes) and a new start u, v. Never gives up.
StallAnswer askNewToleranceAndStart(BairstowStall& stall);

}  // namespace shell
