#pragma once
// The numerical kernels of the coefficient form as a program has set its
// toolbox: the settings of its parameters dialog and its profile's texts and
// root-finder reaction, copied at the edge of a command.

#include "common/approx/classical/half_step.h"

namespace shell {

/// Whether a root finder that stalls runs the program's reaction (its dialog),
/// or gives the root finding up because the caller has another way on.
enum class Stalls { react, giveUp };

/// The root finder's tolerance (by the profile's source), start and reaction,
/// the pivot tolerance and singular-system message, the trim threshold.
approx::ClassicalSolvers toolboxSolvers(Stalls stalls);

}  // namespace shell
