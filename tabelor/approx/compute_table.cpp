#include "tabelor/approx/compute_table.h"

#include "common/approx/characteristic_polynomials.h"
#include "common/console/console.h"
#include "common/console/prompts.h"
#include "common/poly/normalize.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/optimize_item.h"
#include "tabelor/approx/poles_and_e.h"
#include "tabelor/synthesis/ladder.h"
#include "tabelor/synthesis/lattice.h"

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

void computeZeros(TableItem& item) {
    if (item.polyP.degree <= 0) return;
    regX = item.polyP;
    writeLine("[-] Calculando zeros");
    findRootsNewton(true);
    sortRoots(false);
    item.zeroRe = rootList.re;
    item.zeroIm = rootList.im;
    writeLine("[-] Zeros calculados");
}

void realizeItem(TableItem& item, const Parameters& params, ZeroOrder zeroOrder) {
    if (params.realizeLadder) {
        synthesizeLadder(item, LadderOptions{.listDetails = params.listLadderDetails, .zeroOrder = zeroOrder});
        if (abortFlag) {
            for (int s = 1; s <= item.order; ++s) {
                item.ladderC[s] = 0;
                item.ladderL[s] = 0;
            }
        }
    }
    abortFlag = false;
    if (params.realizeLattice || params.realizeCoupledLattice || params.realizeUncoupledLattice) {
        synthesizeLattice(item, latticeBasis(params.latticeByImpedance));
        if (abortFlag) {
            for (int r = 1; r <= 4; ++r) item.lattice[r].count = 0;
        }
    }
    abortFlag = false;
}

void restartItem(TableItem& item) {
    item.polyX = initialPolynomial(item.order, item.originZeros);
    item.polyY = initialPolynomial(item.order, item.infinityZeros);
}

}  // namespace

void computeItem(TableItem& item, int number, const Parameters& params, ZeroOrder zeroOrder) {
    abortFlag = false;
    highlightOut << "[Filtro no. " << number << "]";
    highlightOut.endLine();
    workingRootTolerance = toolboxSettings.rootTolerance;
    writeLine("[-] Otimizando X(w) e Y(w)");
    if (!optimizeItem(item, params.optimizationTolerance)) return;
    writeLine("[-] X(w) e Y(w) calculados");
    if (!formCharacteristicPolynomials(item, params.normalizeCutoff)) {
        // The frequency scale is unknown: the item cannot be completed, like an
        // optimization that was given up.
        abortFlag = true;
        return;
    }
    writeLine("[-] F(s) e P(s) calculados");
    writeLine("[-] Calculando pólos e E(s)");
    computePolesAndE(item.polyF, item.polyP, item.polyE);
    sortRoots(false);
    item.poleRe = rootList.re;
    item.poleIm = rootList.im;
    computeZeros(item);
    realizeItem(item, params, zeroOrder);
}

void computeTable(FilterTable& table, const Parameters& params, bool& tableComputed) {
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
        computeItem(item, i, params);
        if (abortFlag) restartItem(item);
    }
    tableComputed = !abortFlag;
}

void recomputeItem(FilterTable& table, const Parameters& params) {
    // An empty table has no item to ask for (every answer would be refused).
    if (table.count < 1) return;
    do {
        highlightOut << "Recalcular qual ítem dos [" << static_cast<int>(table.count) << "]";
        readInt(table.current);
    } while (table.current > table.count || table.current < 1);
    abortFlag = false;
    computeItem(table.item(table.current), table.current, params, ZeroOrder::asked);
}

}  // namespace tabelor
