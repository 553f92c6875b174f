#include "common/shell/root_finder_dialog.h"

#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/poly/toolbox_limits.h"

#include <limits>

namespace shell {

StallAnswer askNewToleranceAndStart(BairstowStall& stall) {
    plainOut << "Problemas de convergência.";
    plainOut.endLine();
    // The limits of the parameters dialog: a tolerance of 0 is never met; a
    // start beyond them takes the synthetic division beyond the reals.
    Real entered = stall.error;
    promptReal("Nova tolerância", entered, toleranceProblem);
    // Just above what was typed, so that an error equal to it settles (a
    // tolerance near the largest real already takes any step).
    stall.tolerance = entered < std::numeric_limits<Real>::max() / 1.01L ? 1.01L * entered : entered;
    promptReal("Nova aprox. para u", stall.u, factorCoefficientProblem);
    promptReal("Nova aprox. para v", stall.v, factorCoefficientProblem);
    return StallAnswer::retry;
}

}  // namespace shell
