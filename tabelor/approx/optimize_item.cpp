/*
 * Turns a table item into settings for the shared approximation engine and runs it in one of two
 * forms. The alternation works directly on the item's polynomials and extremum frequencies, which
 * change as it runs, while the factored run only reads the item and leaves its result in a
 * separate design. Both use the same settle test and poll the keyboard for a stop.
 */
#include "tabelor/approx/optimize_item.h"

#include "common/approx/unattended_limit.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/poly/toolbox.h"
#include "common/shell/optimization_limit.h"

namespace tabelor {

namespace {

approx::SettleTest settleTest(Real tolerance) {
    return {tolerance, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
}

approx::SideSettings sideSettings(const TableItem& item, int originZeros, Real tolerance, shell::Stalls stalls) {
    approx::SideSettings settings;
    settings.n = item.order;
    // The caller picks the count for its side: X passes the item's originZeros, Y its
    // infinityZeros, so for Y this parameter holds the latter.
    settings.m = originZeros;
    settings.alpha = item.alpha;
    settings.settle = settleTest(tolerance);
    // The sides take turns after a single step; pairLimit bounds the repetition.
    settings.iterationLimit = 1;
    settings.warnings = {"[*] Precisäo insuficiente no cálculo de raízes", "[*] Seqüência de extremos inválida"};
    settings.stepLimit = shell::optimizationLimit();
    settings.solvers = shell::toolboxSolvers(stalls);
    return settings;
}

}  // namespace

approx::AlternationSettings optimizationSettings(const TableItem& item, Real tolerance, Attendance attendance,
                                                 shell::Stalls stalls) {
    approx::AlternationSettings settings;
    // Batch mode has no key to stop it, even at a terminal.
    settings.pairLimit = attendance == Attendance::unattended ? approx::unattendedPairLimit : shell::optimizationLimit();
    settings.x = sideSettings(item, item.originZeros, tolerance, stalls);
    settings.y = sideSettings(item, item.infinityZeros, tolerance, stalls);
    settings.keyWaiting = [] { return keyPressed(); };
    return settings;
}

approx::AlternationEnd optimizeItem(TableItem& item, Real tolerance, Attendance attendance, shell::Stalls stalls) {
    const approx::SidePair sides{item.polyX, item.polyY, item.xExtremumValue, item.yExtremumValue,
                                 item.xExtremumFreq, item.yExtremumFreq};
    const approx::AlternationResult result =
        approx::alternateSides(sides, optimizationSettings(item, tolerance, attendance, stalls));
    // The driver reads a singular system as the solver's failure flag.
    if (result.end == approx::AlternationEnd::singularSystem) abortFlag = true;
    // Only a settled or interrupted run closes the console line here; after any other end it is
    // left as it stands.
    if (optimizationFinished(result.end)) plainOut.endLine();
    return result.end;
}

approx::FactoredResult optimizeItemFactored(const TableItem& item, Real tolerance, approx::FactoredState& design) {
    // Whatever design held is overwritten: the start depends on the order and the two zero counts,
    // not on the item's current X and Y.
    design = approx::initialFactoredState(item.order, item.originZeros, item.infinityZeros);
    approx::FactoredSettings settings;
    settings.settle = settleTest(tolerance);
    settings.keyWaiting = [] { return keyPressed(); };
    const approx::FactoredResult result = approx::optimizeFactored(designSpecification(item), design, settings);
    plainOut.endLine();
    return result;
}

// Sides pair with zero counts as in optimizationSettings; the two must change together.
approx::DesignSpecification designSpecification(const TableItem& item) {
    approx::DesignSpecification spec;
    spec.order = item.order;
    spec.xOriginZeros = item.originZeros;
    spec.yOriginZeros = item.infinityZeros;
    spec.alpha = item.alpha;
    spec.xTargets = item.xExtremumValue;
    spec.yTargets = item.yExtremumValue;
    return spec;
}

}  // namespace tabelor
