#include "tabelor/approx/optimize_item.h"

#include "common/approx/closed_form/closed_form_start.h"
#include "common/approx/polish.h"
#include "common/approx/unattended_limit.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/poly/toolbox.h"
#include "common/shell/optimization_limit.h"

#include <span>

namespace tabelor {

namespace {

approx::SettleTest settleTest(Real tolerance) {
    return {tolerance, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
}

approx::SideSettings sideSettings(const TableItem& item, int originZeros, Real tolerance, shell::Stalls stalls) {
    approx::SideSettings settings;
    settings.n = item.order;
    settings.m = originZeros;
    settings.alpha = item.alpha;
    settings.settle = settleTest(tolerance);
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

approx::AlternationEnd optimizeItem(TableItem& item, Real tolerance, Attendance attendance, shell::Stalls stalls,
                                    AlternationStart start) {
    const approx::SidePair sides{item.polyX, item.polyY, item.xExtremumValue, item.yExtremumValue,
                                 item.xExtremumFreq, item.yExtremumFreq};
    approx::AlternationSettings settings = optimizationSettings(item, tolerance, attendance, stalls);
    if (start == AlternationStart::closedForm) approx::stopAtNoiseFloor(settings);
    const approx::AlternationResult result = approx::alternateSides(sides, settings);
    // The driver reads a singular system as the solver's failure flag.
    if (result.end == approx::AlternationEnd::singularSystem) abortFlag = true;
    // At its noise floor the alternation has run its course, as if settled.
    if (optimizationFinished(result.end) || result.end == approx::AlternationEnd::stalled) plainOut.endLine();
    return result.end;
}

std::optional<approx::FactoredState> closedFormDesign(const TableItem& item) {
    const int hx = approx::extremumCount(item.order, item.originZeros) - 1;
    const int hy = approx::extremumCount(item.order, item.infinityZeros) - 1;
    if (!approx::equirippleTargets(std::span(item.xExtremumValue).subspan(1, hx)) ||
        !approx::equirippleTargets(std::span(item.yExtremumValue).subspan(1, hy)))
        return std::nullopt;
    const auto design = approx::closedFormStart(item.order, item.originZeros, item.infinityZeros, item.alpha);
    if (!design) return std::nullopt;
    return approx::closedFormState(*design, item.originZeros, item.infinityZeros);
}

void loadHeldDesign(TableItem& item, const approx::FactoredState& design) {
    item.polyX = approx::expandedPolynomial(design.x, item.order);
    item.polyY = approx::expandedPolynomial(design.y, item.order);
    item.xExtremumFreq = approx::extremumFrequencies(design.xExtrema);
    item.yExtremumFreq = approx::extremumFrequencies(design.yExtrema);
}

approx::FactoredResult optimizeItemFactored(const TableItem& item, Real tolerance, approx::FactoredState& design) {
    design = approx::initialFactoredState(item.order, item.originZeros, item.infinityZeros);
    approx::FactoredSettings settings;
    settings.settle = settleTest(tolerance);
    settings.keyWaiting = [] { return keyPressed(); };
    const approx::FactoredResult result = approx::optimizeFactored(designSpecification(item), design, settings);
    plainOut.endLine();
    return result;
}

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
