/*
 * Supplies the texts and choices that adapt the shared console kit and polynomial toolbox to this
 * program. Both accessors hand out one constant object, and the toolbox profile carries the stall
 * dialog as a callback.
 */
#include "tabelor/approx/profile.h"

#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/poly/toolbox.h"
#include "common/poly/toolbox_limits.h"

namespace tabelor {

namespace {

/// The extremum root finder stalled: the user may give up (abortFlag) or edit
/// the working tolerance of this table item and the start u, v.
StallAnswer askToGiveUpOrGoOn(BairstowStall& stall) {
    writeLine("[*] Problemas de convergência no cálculo das freqüências dos extremos");
    promptYesNo("Desistir", abortFlag);
    // Giving up returns before the other prompts: stall keeps its values and abortFlag stays true.
    if (abortFlag) return StallAnswer::giveUp;
    plainOut << "  Erro atual: ";
    plainOut.writeScientific(stall.error);
    plainOut.endLine();
    // The answers go into the caller's stall, so they outlive this call and are there for the
    // retry.
    promptReal("  Tolerância p/raízes", stall.tolerance, toleranceProblem);
    promptReal("  Nova aproximaçäo para u", stall.u, factorCoefficientProblem);
    promptReal("  Nova aproximaçäo para v", stall.v, factorCoefficientProblem);
    return StallAnswer::retry;
}

}  // namespace

const TerminationTexts& terminationTexts() {
    static const TerminationTexts texts{"\"Driver\" gráfico näo encontrado"};
    return texts;
}

const ToolboxProfile& toolboxProfile() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    // Designated initializers must follow the members' declaration order.
    static const ToolboxProfile profile{
        .singularSystemMessage = "[*] Sistema de equaçöes singular",
        .constantLabel = "[-] Cte:   ",
        .constantPrompt = "Cte: ",
        .rootLabel = "[-] w([",
        .normalization = {"  wp:", "", "[-] K(jw)/ε normalizado"},
        .bairstowReaction = askToGiveUpOrGoOn,
        .bairstowTolerance = BairstowToleranceSource::workingTolerance,
    };
    return profile;
}

}  // namespace tabelor
