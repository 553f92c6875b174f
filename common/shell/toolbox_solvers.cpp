/*
 * Gathers the toolbox's present settings into one solvers object, built anew on each call, so that
 * a later change needs another call.
 */
#include "common/shell/toolbox_solvers.h"

#include "common/poly/linsolve.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"

namespace shell {

approx::ClassicalSolvers toolboxSolvers(Stalls stalls) {
    approx::ClassicalSolvers solvers;
    solvers.rootFinder = toolboxBairstowSettings();
    // Without a reaction a stall has no dialog to open.
    if (stalls == Stalls::giveUp) solvers.rootFinder.reaction = nullptr;
    solvers.linearSolver = toolboxSolverSettings();
    solvers.trimThreshold = toolboxSettings.trimThreshold;
    return solvers;
}

}  // namespace shell
