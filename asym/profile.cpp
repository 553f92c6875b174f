/*
 * Supplies the texts and choices that adapt the shared toolbox to this program.
 */
#include "asym/profile.h"

#include "common/shell/approximation_program.h"
#include "common/shell/root_finder_dialog.h"

namespace asym {

const ToolboxProfile& toolboxProfile() {
    // Built once, on the first call, and kept until the program exits, so callers may hold the
    // returned reference.
    static const ToolboxProfile profile{
        .singularSystemMessage = "[*] Sistema de equaçöes singular [*]",
        .constantLabel = "[-] Cte:   ",
        .constantPrompt = "Cte: ",
        .rootLabel = "[-] w([",
        .normalization = shell::approximationNormalizationTexts,
        .bairstowReaction = shell::askNewToleranceAndStart,
        .bairstowTolerance = BairstowToleranceSource::rootTolerance,
    };
    return profile;
}

}  // namespace asym
