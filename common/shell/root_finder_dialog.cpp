#include "common/shell/root_finder_dialog.h"

#include "common/console/output_channel.h"
#include "common/console/prompts.h"

namespace shell {

StallAnswer askNewToleranceAndStart(BairstowStall& stall) {
    plainOut << "Problemas de convergência.";
    plainOut.endLine();
    Real entered = stall.error;
    promptReal("Nova tolerância", entered);
    stall.tolerance = 1.01L * entered;
    promptReal("Nova aprox. para u", stall.u);
    promptReal("Nova aprox. para v", stall.v);
    return StallAnswer::retry;
}

}  // namespace shell
