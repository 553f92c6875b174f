#include "tabelor/approx/compute_table.h"

#include "common/approx/characteristic_polynomials.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/console/value_input.h"
#include "common/poly/normalize.h"
#include "common/poly/program_profile.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"

#include <optional>
#include <string>
#include "tabelor/approx/optimize_item.h"
#include "tabelor/approx/poles_and_e.h"
#include "tabelor/approx/polished_roots.h"
#include "tabelor/approx/precise_item.h"
#include "tabelor/approx/realizations.h"
#include "tabelor/synthesis/ladder.h"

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
    approx::characteristicPolynomials(item.epsilon);
    item.polyP = regY;
    item.polyF = regX;
    return true;
}

/// The transmission zeros by the pole finder; false when it stalled while
/// StallsGiveUp lives.
bool computeZeros(TableItem& item) {
    if (item.polyP.degree <= 0) return true;
    regX = item.polyP;
    writeLine("[-] Calculando zeros");
    if (findRootsNewton(true) == RootFinding::givenUp) return false;
    sortRoots(false);
    item.zeroRe = rootList.re;
    item.zeroIm = rootList.im;
    writeLine("[-] Zeros calculados");
    return true;
}

/// How the steps after the described optimization ended.
enum class Completion {
    completed,
    normalizationFailed,  ///< the passband edge was not found from the coefficients
    poleFinderStalled,    ///< with its dialog deferred
};

/// The steps after the described optimization on the item's coefficients; the
/// pole finder's dialog is deferred when deferDialogs.
Completion completeDescribed(TableItem& item, const Parameters& params, ZeroOrder zeroOrder, bool deferDialogs) {
    writeLine("[-] X(w) e Y(w) calculados");
    if (!formCharacteristicPolynomials(item, params.normalizeCutoff)) return Completion::normalizationFailed;
    writeLine("[-] F(s) e P(s) calculados");
    writeLine("[-] Calculando pólos e E(s)");
    {
        std::optional<StallsGiveUp> deferred;
        if (deferDialogs) deferred.emplace();
        if (computePolesAndE(item.polyF, item.polyP, item.polyE) == RootFinding::givenUp)
            return Completion::poleFinderStalled;
        sortRoots(false);
        item.poleRe = rootList.re;
        item.poleIm = rootList.im;
        if (!computeZeros(item)) return Completion::poleFinderStalled;
    }
    // Roots that lost digits in the pole or zero finder give way to polished ones.
    PolishedRoots roots(item);
    const bool rootsPolished = !rootsKeptDigits(item) && roots.pair() != nullptr;
    if (rootsPolished) roots.storeInto(item);
    realizeComputedItem(item, params, zeroOrder, roots, rootsPolished);
    return Completion::completed;
}

/// The item by the product form from the described start and the steps after
/// it on the wide real. False when that path fails too (its reason written).
bool completeByProductForm(TableItem& item, const Parameters& params, ZeroOrder zeroOrder) {
    // A given-up search leaves its progress line open.
    if (whereX() > 1) highlightOut.endLine();
    writeLine("[*] Continuando pela forma fatorada");
    approx::FactoredState design;
    const approx::FactoredResult result = optimizeItemFactored(item, params.optimizationTolerance, design);
    if (result.end == approx::FactoredEnd::failed || result.end == approx::FactoredEnd::pairLimit) {
        highlightOut << "[*] Forma fatorada: "
                     << (result.end == approx::FactoredEnd::failed ? result.reason : std::string("sem convergência"));
        highlightOut.endLine();
        return false;
    }
    if (!approx::checkDesign(design, designSpecification(item), true).met()) {
        writeLine("[*] Otimizaçäo näo convergiu");
        return false;
    }
    writeLine("[-] X(w) e Y(w) calculados");
    const PreciseOutcome outcome = computePreciseItem(item, design, params.normalizeCutoff);
    if (!outcome.item) {
        writeLine(outcome.failedStep == PreciseStep::passbandEdge ? "[*] Normalizaçäo interrompida: borda da banda näo encontrada"
                                                                 : "[*] Problemas de convergência em cálculo de raízes");
        return false;
    }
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
    return true;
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

}  // namespace

void computeItem(TableItem& item, int number, const Parameters& params, ZeroOrder zeroOrder, Attendance attendance) {
    abortFlag = false;
    item.heldDesign.reset();
    highlightOut << "[Filtro no. " << number << "]";
    highlightOut.endLine();
    workingRootTolerance = toolboxSettings.rootTolerance;
    writeLine("[-] Otimizando X(w) e Y(w)");
    // Where the described iteration would ask for help, the product form goes on first.
    const TableItem start = item;
    approx::AlternationEnd end;
    {
        StallsGiveUp deferred;
        end = optimizeItem(item, params.optimizationTolerance, attendance);
    }
    if (end == approx::AlternationEnd::interrupted) return giveUp("[*] Otimizaçäo näo convergiu");
    if (end == approx::AlternationEnd::settled && !designMet(item)) {
        // Settled, but not on what was asked: the product form, from the start.
        item = start;
        if (completeByProductForm(item, params, zeroOrder)) return;
        item = start;
        return giveUp("[*] Otimizaçäo näo convergiu");
    }
    if (!optimizationFinished(end)) {
        abortFlag = false;
        if (completeByProductForm(item, params, zeroOrder)) return;
        // The product form failed too: the described iteration again, with its
        // dialog; without anyone to answer it, the item is given up.
        item = start;
        if (end == approx::AlternationEnd::singularSystem) return giveUp(nullptr);
        // Without a keyboard the pair limit ends it as a give-up.
        if (end == approx::AlternationEnd::pairLimit) return giveUp("[*] Otimizaçäo näo convergiu");
        if (attendance == Attendance::unattended)
            return giveUp("[*] Problemas de convergência no cálculo das freqüências dos extremos");
        workingRootTolerance = toolboxSettings.rootTolerance;
        const approx::AlternationEnd again = optimizeItem(item, params.optimizationTolerance);
        // Given up in its dialog (abortFlag then set), without one (an iteration
        // that ran beyond the real), or not on what was asked.
        if (again != approx::AlternationEnd::settled || !designMet(item))
            return giveUp(abortFlag ? nullptr : "[*] Otimizaçäo näo convergiu");
    }
    switch (completeDescribed(item, params, zeroOrder, true)) {
        case Completion::completed: return;
        case Completion::normalizationFailed:
            // The frequency scale is unknown: the item cannot be completed, like an
            // optimization that was given up.
            if (!completeByProductForm(item, params, zeroOrder)) abortFlag = true;
            return;
        case Completion::poleFinderStalled:
            if (completeByProductForm(item, params, zeroOrder)) return;
            if (attendance == Attendance::unattended) return giveUp("[*] Problemas de convergência em cálculo de raízes");
            // The product form failed too: the described steps again, with the dialog.
            if (completeDescribed(item, params, zeroOrder, false) == Completion::normalizationFailed) abortFlag = true;
            return;
    }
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
    // The walk goes on to the last item (current ends at count) but computes
    // nothing once an item has been given up.
    for (int i = 1; i <= table.count; ++i) {
        table.current = static_cast<std::int16_t>(i);
        if (abortFlag) continue;
        TableItem& item = table.item(i);
        computeItem(item, i, params, ZeroOrder::automatic, attendance);
        if (abortFlag) restartItem(item);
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
