#include "tabelor/approx/optimize_item.h"

#include "common/approx/unattended_limit.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"

namespace tabelor {

namespace {

approx::SettleTest settleTest(Real tolerance) {
    return {tolerance, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
}

approx::SideSettings sideSettings(const TableItem& item, int originZeros, Real tolerance) {
    approx::SideSettings settings;
    settings.n = item.order;
    settings.m = originZeros;
    settings.alpha = item.alpha;
    settings.settle = settleTest(tolerance);
    settings.iterationLimit = 1;
    settings.warnings = {"[*] Precisäo insuficiente no cálculo de raízes", "[*] Seqüência de extremos inválida"};
    return settings;
}

}  // namespace

approx::AlternationSettings optimizationSettings(const TableItem& item, Real tolerance, Attendance attendance) {
    approx::AlternationSettings settings;
    // Batch mode has no key to stop it, even at a terminal.
    if (attendance == Attendance::unattended) settings.pairLimit = approx::unattendedPairLimit;
    settings.x = sideSettings(item, item.originZeros, tolerance);
    settings.y = sideSettings(item, item.infinityZeros, tolerance);
    settings.keyWaiting = [] { return keyPressed(); };
    return settings;
}

approx::AlternationEnd optimizeItem(TableItem& item, Real tolerance, Attendance attendance) {
    const approx::SidePair sides{item.polyX, item.polyY, item.xExtremumValue, item.yExtremumValue,
                                 item.xExtremumFreq, item.yExtremumFreq};
    const approx::AlternationResult result =
        approx::alternateSides(sides, optimizationSettings(item, tolerance, attendance));
    if (optimizationFinished(result.end)) plainOut.endLine();
    return result.end;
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
