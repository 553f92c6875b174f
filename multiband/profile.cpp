#include "multiband/profile.h"

#include "common/console/console.h"
#include "common/poly/pseudorandom.h"
#include "common/shell/approximation_program.h"

namespace multiband {

namespace {

/// No question: a tenfold tolerance for the rest of this root finding and a
/// pseudo-random new factor.
StallAnswer retryCoarserFromRandomStart(BairstowStall& stall) {
    plainOut << "Problemas de convergência.";
    plainOut.endLine();
    stall.tolerance = stall.tolerance * 10;
    stall.u = uniformRandom();
    stall.v = uniformRandom();
    plainOut << "Tolerancia reduzida para ";
    plainOut.writeScientific(stall.tolerance);
    plainOut.endLine();
    return StallAnswer::retry;
}

}  // namespace

const ToolboxProfile& toolboxProfile() {
    static const ToolboxProfile profile{
        .singularSystemMessage = "[*] Sistema de equaçöes singular [*]",
        .constantLabel = "[-] Cte:   ",
        .constantPrompt = "Cte: ",
        .rootLabel = "[-] w([",
        .normalization = shell::approximationNormalizationTexts,
        .bairstowReaction = retryCoarserFromRandomStart,
        .bairstowTolerance = BairstowToleranceSource::callCopy,
    };
    return profile;
}

}  // namespace multiband
