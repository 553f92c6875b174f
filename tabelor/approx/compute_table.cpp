#include "tabelor/approx/compute_table.h"

#include "common/approx/characteristic_polynomials.h"
#include "common/approx/fallback.h"
#include "common/approx/polish.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/console/value_input.h"
#include "common/console/key_input.h"
#include "common/console/waiting_key.h"
#include "common/poly/normalize.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "common/shell/toolbox_solvers.h"
#include "tabelor/approx/conjugate_roots.h"
#include "tabelor/approx/optimize_item.h"
#include "tabelor/approx/poles_and_e.h"
#include "tabelor/approx/polished_roots.h"
#include "tabelor/approx/precise_item.h"
#include "tabelor/approx/realizations.h"
#include "tabelor/synthesis/ladder.h"

#include <optional>
#include <string>

namespace tabelor {

namespace {

// K(s) = F(s)/P(s): F from α·X(w), P from Yr(w)/ε, both monic, the constant in P.
// normalizeCutoff moves the passband edge to w = 1. Returns false when that
// frequency normalization could not be done.
bool formCharacteristicPolynomials(TableItem& item, bool normalizeCutoff) {
    regX = item.polyX;
    regY = item.polyY;
    regX.cte = regX.cte * item.alpha;
    reversePolynomial(regY);
    trimPolynomial(regY);
    if (normalizeCutoff && !normalizeFrequency()) return false;
    approx::characteristicPolynomials(regX, regY, item.epsilon, toolboxSettings.trimThreshold);
    item.polyP = regY;
    item.polyF = regX;
    return true;
}

/// The transmission zeros by the pole finder; false when it stalled with
/// stallsGiveUp (its dialog deferred).
bool computeZeros(TableItem& item, bool stallsGiveUp) {
    if (item.polyP.degree <= 0) return true;
    regX = item.polyP;
    writeLine("[-] Calculando zeros");
    if (findRootsNewton(true, stallsGiveUp) == RootFinding::givenUp) return false;
    sortRoots(false);
    item.zeroRe = rootList.re;
    item.zeroIm = rootList.im;
    writeLine("[-] Zeros calculados");
    return true;
}

/// The steps after the classical optimization on the item's coefficients: met
/// when the item is complete; failed where the passband edge was not found
/// from the coefficients; dialogNeeded where the pole finder stalled with its
/// dialog deferred (deferDialogs).
approx::DesignOutcome completeFromCoefficients(TableItem& item, const Parameters& params, ZeroOrder zeroOrder,
                                               bool deferDialogs) {
    writeLine("[-] X(w) e Y(w) calculados");
    if (!formCharacteristicPolynomials(item, params.normalizeCutoff)) return approx::DesignOutcome::failed;
    writeLine("[-] F(s) e P(s) calculados");
    writeLine("[-] Calculando pólos e E(s)");
    if (computePolesAndE(item.polyF, item.polyP, item.polyE, deferDialogs) == RootFinding::givenUp)
        return approx::DesignOutcome::dialogNeeded;
    sortRoots(false);
    item.poleRe = rootList.re;
    item.poleIm = rootList.im;
    if (!computeZeros(item, deferDialogs)) return approx::DesignOutcome::dialogNeeded;
    // Roots that lost digits in the pole or zero finder give way to polished ones.
    PolishedRoots roots(item);
    const bool rootsPolished = !rootsKeptDigits(item) && roots.pair() != nullptr;
    if (rootsPolished) roots.storeInto(item);
    finishRoots(item);
    realizeComputedItem(item, params, zeroOrder, roots, rootsPolished);
    return approx::DesignOutcome::met;
}

/// The steps after the optimization of a design held by its zeros, on the
/// wide real. Nothing when they completed the item; else the step that failed
/// (its passband edge or its poles not found), nothing stored or written.
std::optional<PreciseStep> completeHeldItem(TableItem& item, const Parameters& params, ZeroOrder zeroOrder,
                                            const approx::FactoredState& design) {
    const PreciseOutcome outcome = computePreciseItem(item, design, params.normalizeCutoff);
    if (!outcome.item) return outcome.failedStep;
    writeLine("[-] X(w) e Y(w) calculados");
    storePreciseItem(design, *outcome.item, item);
    if (params.normalizeCutoff) writeLine("[-] K(jw)/ε normalizado");
    writeLine("[-] F(s) e P(s) calculados");
    writeLine("[-] Calculando pólos e E(s)");
    writeLine("[-] Pólos calculados");
    writeLine("[-] E(s) calculado");
    if (item.polyP.degree > 0) {
        writeLine("[-] Calculando zeros");
        writeLine("[-] Zeros calculados");
    }
    realizeWideItem(item, outcome.item->realization, params, zeroOrder);
    return std::nullopt;
}

/// An item whose optimization a key ended short of its targets says so, and
/// keeps saying so in its listing and JSON.
void markInterrupted(TableItem& item) {
    item.optimizationInterrupted = true;
    writeLine(approx::interruptedLine);
}

/// The item by the product form from the classical start and the steps after
/// it on the wide real: met, or interrupted where a key ended the product form
/// (the item completed from the zeros it reached, the key kept for the menu).
/// Failed when that path fails too (its reason written).
approx::DesignOutcome completeByProductForm(TableItem& item, const Parameters& params, ZeroOrder zeroOrder) {
    approx::FactoredState design;
    const approx::FactoredResult result = optimizeItemFactored(item, params.optimizationTolerance, design);
    if (result.end == approx::FactoredEnd::failed || result.end == approx::FactoredEnd::pairLimit) {
        highlightOut << "[*] Forma fatorada: "
                     << (result.end == approx::FactoredEnd::failed ? result.reason : std::string("sem convergência"));
        highlightOut.endLine();
        return approx::DesignOutcome::failed;
    }
    const bool interrupted = result.end == approx::FactoredEnd::interrupted;
    if (!approx::checkDesign(design, designSpecification(item), true).met()) {
        if (!interrupted) {
            writeLine("[*] Otimizaçäo näo convergiu");
            return approx::DesignOutcome::failed;
        }
        markInterrupted(item);
    }
    const std::optional<WaitingKeyKept> keyForMenu =
        interrupted ? std::optional<WaitingKeyKept>(std::in_place) : std::nullopt;
    const std::optional<PreciseStep> failed =
        completeHeldItem(item, params, interrupted ? ZeroOrder::automatic : zeroOrder, design);
    if (!failed) return interrupted ? approx::DesignOutcome::interrupted : approx::DesignOutcome::met;
    writeLine("[-] X(w) e Y(w) calculados");
    writeLine(*failed == PreciseStep::passbandEdge ? "[*] Normalizaçäo interrompida: borda da banda näo encontrada"
                                                   : "[*] Problemas de convergência em cálculo de raízes");
    return approx::DesignOutcome::failed;
}

/// A design held by its zeros (the closed form, a polished classical result)
/// completed on the wide real: met, or failed where it is not found or not
/// completed (then the cascade goes on, nothing written).
approx::DesignOutcome completeHeld(TableItem& item, const Parameters& params, ZeroOrder zeroOrder,
                                   const std::optional<approx::FactoredState>& design) {
    return design && !completeHeldItem(item, params, zeroOrder, *design) ? approx::DesignOutcome::met
                                                                         : approx::DesignOutcome::failed;
}

/// Ends the item as given up, with the line given (none: its reason was written).
void giveUp(const char* line) {
    if (line != nullptr) writeLine(line);
    abortFlag = true;
}

/// Whether the settled X and Y meet the item's targets at their extrema found again.
bool designMet(const TableItem& item) {
    return approx::checkDesign(item.polyX, item.polyY, designSpecification(item), true).met();
}

void restartItem(TableItem& item) {
    item.polyX = initialPolynomial(item.order, item.originZeros);
    item.polyY = initialPolynomial(item.order, item.infinityZeros);
}

/// The optimization of the item by the cascade of the two forms: met when the
/// coefficient form's result stands (the steps after it follow), or when the
/// product form completed the item; otherwise the item is given up.
approx::FallbackResult optimizeByEitherForm(TableItem& item, const Parameters& params, ZeroOrder zeroOrder,
                                            Attendance attendance) {
    const TableItem start = item;
    const approx::DesignSpecification spec = designSpecification(item);
    const approx::FactoredSettings polish =
        approx::polishSettings(params.optimizationTolerance, [] { return keyPressed(); });
    approx::AlternationEnd end = approx::AlternationEnd::settled;
    std::optional<approx::FactoredState> closedForm;
    approx::FallbackSteps steps;
    steps.startFromClosedForm = [&] {
        closedForm = closedFormDesign(item);
        if (closedForm) loadHeldDesign(item, *closedForm);
        return closedForm.has_value();
    };
    steps.coefficientForm = [&] {
        // Where the classical iteration would ask for help, the product form goes on first.
        end = optimizeItem(item, params.optimizationTolerance, attendance, shell::Stalls::giveUp,
                           closedForm ? AlternationStart::closedForm : AlternationStart::asItStands);
        const bool settled = end == approx::AlternationEnd::settled;
        const bool met = settled && designMet(item);
        // Settled, but not on what was asked: the product form, from the start.
        if (settled && !met) item = start;
        if (!optimizationFinished(end)) abortFlag = false;
        // A singular system, the limit without a keyboard and the noise floor
        // are final; the rest may go on with the root finder's dialog.
        const bool dialogCouldGoOn = !optimizationFinished(end) && end != approx::AlternationEnd::singularSystem &&
                                     end != approx::AlternationEnd::pairLimit && end != approx::AlternationEnd::stalled;
        return approx::coefficientOutcome({met, end == approx::AlternationEnd::interrupted, dialogCouldGoOn, settled});
    };
    steps.acceptClosedForm = [&] {
        return completeHeld(item, params, zeroOrder, approx::acceptedClosedForm(spec, *closedForm, polish));
    };
    steps.polish = [&] {
        const auto classical =
            approx::factoredStateOf(item.polyX, item.polyY, item.xExtremumFreq, item.yExtremumFreq, spec);
        return completeHeld(item, params, zeroOrder,
                            classical ? approx::polishedDesign(spec, *classical, polish) : std::nullopt);
    };
    steps.productForm = [&] { return completeByProductForm(item, params, zeroOrder); };
    steps.coefficientFormWithDialog = [&] {
        item = start;
        if (attendance == Attendance::unattended) {
            giveUp("[*] Problemas de convergência no cálculo das freqüências dos extremos");
            return approx::DesignOutcome::failed;
        }
        workingRootTolerance = toolboxSettings.rootTolerance;
        const approx::AlternationEnd again = optimizeItem(item, params.optimizationTolerance);
        if (again == approx::AlternationEnd::settled && designMet(item)) return approx::DesignOutcome::met;
        // Given up in its dialog (abortFlag then set), without one (an iteration
        // that ran beyond the real), or not on what was asked.
        giveUp(abortFlag ? nullptr : "[*] Otimizaçäo näo convergiu");
        return approx::DesignOutcome::failed;
    };
    steps.giveUp = [&](approx::DesignOutcome) {
        item = start;
        // A singular system has said so; a result that missed, or the limit without a keyboard, has not.
        giveUp(end == approx::AlternationEnd::singularSystem ? nullptr : "[*] Otimizaçäo näo convergiu");
    };
    return approx::designWithFallback(steps);
}

/// A key ended the classical optimization: the item is completed from the X
/// and Y it reached, as the steps after a finished optimization complete it,
/// but asking nothing (the pole finder gives up where it would ask, the ladder
/// takes its zeros in the automatic order), so that the key reaches the menu.
/// Where those steps cannot go on without a dialog, the item is given up.
void completeInterruptedItem(TableItem& item, const Parameters& params) {
    const WaitingKeyKept keyForMenu;
    if (!designMet(item)) markInterrupted(item);
    const approx::DesignOutcome completed = completeFromCoefficients(item, params, ZeroOrder::automatic, true);
    if (completed == approx::DesignOutcome::dialogNeeded) giveUp("[*] Problemas de convergência em cálculo de raízes");
    // A frequency normalization that failed has said so.
    if (completed == approx::DesignOutcome::failed) abortFlag = true;
}

/// The steps after a classical optimization that stood: from the coefficients,
/// or, where those cannot carry them, by the product form; the pole finder's
/// dialog last.
void completeItem(TableItem& item, const Parameters& params, ZeroOrder zeroOrder, Attendance attendance) {
    approx::FallbackSteps steps;
    steps.coefficientForm = [&] { return completeFromCoefficients(item, params, zeroOrder, true); };
    steps.productForm = [&] {
        return completeByProductForm(item, params, zeroOrder) == approx::DesignOutcome::failed
                   ? approx::DesignOutcome::failed
                   : approx::DesignOutcome::met;
    };
    steps.coefficientFormWithDialog = [&] {
        if (attendance == Attendance::unattended) {
            giveUp("[*] Problemas de convergência em cálculo de raízes");
            return approx::DesignOutcome::failed;
        }
        // The product form failed too: the classical steps again, with the dialog.
        const approx::DesignOutcome again = completeFromCoefficients(item, params, zeroOrder, false);
        if (again == approx::DesignOutcome::failed) abortFlag = true;
        return again;
    };
    // The frequency scale is unknown: the item cannot be completed, like an
    // optimization that was given up.
    steps.giveUp = [](approx::DesignOutcome) { abortFlag = true; };
    approx::designWithFallback(steps);
}

}  // namespace

void computeItem(TableItem& item, int number, const Parameters& params, ZeroOrder zeroOrder, Attendance attendance) {
    abortFlag = false;
    item.heldDesign.reset();
    item.optimizationInterrupted = false;
    highlightOut << "[Filtro no. " << number << "]";
    highlightOut.endLine();
    workingRootTolerance = toolboxSettings.rootTolerance;
    writeLine("[-] Otimizando X(w) e Y(w)");
    const approx::FallbackResult optimized = optimizeByEitherForm(item, params, zeroOrder, attendance);
    // A design held by its zeros was completed on the wide real; the classical result goes on in 80 bits.
    if (optimized.form != approx::DesignForm::coefficients) return;
    if (optimized.outcome == approx::DesignOutcome::met) completeItem(item, params, zeroOrder, attendance);
    if (optimized.outcome == approx::DesignOutcome::interrupted) completeInterruptedItem(item, params);
}

void computeTable(FilterTable& table, const Parameters& params, bool& tableComputed, Attendance attendance) {
    if (!tableComputed) {
        for (int i = 1; i <= table.count; ++i) {
            TableItem& item = table.item(i);
            resetExtremumFreqs(item.order, item.originZeros, item.xExtremumFreq);
            resetExtremumFreqs(item.order, item.infinityZeros, item.yExtremumFreq);
        }
    }
    abortFlag = false;
    // A key ends the optimization it comes during; once it waits, the items
    // after it are computed in full and the key stays for the menu.
    std::optional<WaitingKeyKept> keyForMenu;
    // The walk goes on to the last item (current ends at count) but computes
    // nothing once an item has been given up.
    for (int i = 1; i <= table.count; ++i) {
        table.current = static_cast<std::int16_t>(i);
        if (abortFlag) continue;
        TableItem& item = table.item(i);
        computeItem(item, i, params, ZeroOrder::automatic, attendance);
        if (abortFlag) restartItem(item);
        if (!keyForMenu && keyPressed()) keyForMenu.emplace();
    }
    tableComputed = !abortFlag;
}

void recomputeItem(FilterTable& table, const Parameters& params) {
    // An empty table has no item to ask for (every answer would be refused).
    if (table.count < 1) return;
    const int count = table.count;
    askUntilAccepted(
        [&] {
            highlightOut << "Recalcular qual ítem dos [" << count << "]";
            readInt(table.current);
        },
        [&] {
            return table.current > count || table.current < 1 ? "Ítem: de 1 a " + std::to_string(count) : std::string();
        });
    abortFlag = false;
    computeItem(table.item(table.current), table.current, params, ZeroOrder::asked);
}

}  // namespace tabelor
