#include "multiband/profile.h"

#include "common/console/output_channel.h"
#include "common/poly/pseudorandom.h"
#include "common/poly/toolbox.h"
#include "common/shell/approximation_program.h"

namespace multiband {

namespace {

// One root finding raises its tolerance ten times at most (by 1E10): the
// roots it would accept beyond that are no extrema, and a tolerance of 0 or
// less, which ten times leaves where it is, would retry for ever.
constexpr Real largestToleranceRise = 1e10L;

/// No question: a tenfold tolerance for the rest of this root finding and a
/// pseudo-random new factor, or the root finding given up once the
/// tolerance cannot rise any more.
StallAnswer retryCoarserFromRandomStart(BairstowStall& stall) {
    plainOut << "Problemas de convergência.";
    plainOut.endLine();
    const Real raised = stall.tolerance * 10;
    // The powers of ten are rounded: the next one after the largest rise lies at 10 times it.
    if (!(raised > 0) || !(raised / toolboxSettings.rootTolerance < 2 * largestToleranceRise)) return StallAnswer::giveUp;
    stall.tolerance = raised;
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
