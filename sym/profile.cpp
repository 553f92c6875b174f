/*
 * Holds the one table of texts and reactions that makes the shared toolbox behave as this program,
 * built on the first call and returned by reference, valid until static destruction.
 */
#include "sym/profile.h"

#include "common/shell/approximation_program.h"
#include "common/shell/root_finder_dialog.h"

namespace sym {

const ToolboxProfile& toolboxProfile() {
    static const ToolboxProfile profile{
        .singularSystemMessage = "[*] Sistema insolúvel [*]",
        .constantLabel = "[-] Cte: ",
        .constantPrompt = "Cte (α): ",
        .rootLabel = "[-] x([",
        .normalization = shell::approximationNormalizationTexts,
        .bairstowReaction = shell::askNewToleranceAndStart,
        .bairstowTolerance = BairstowToleranceSource::rootTolerance,
    };
    return profile;
}

}  // namespace sym
