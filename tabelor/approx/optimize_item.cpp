#include "tabelor/approx/optimize_item.h"

#include "common/console/console.h"

namespace tabelor {

namespace {

approx::SideSettings sideSettings(const TableItem& item, int originZeros, Real tolerance) {
    approx::SideSettings settings;
    settings.n = item.order;
    settings.m = originZeros;
    settings.alpha = item.alpha;
    settings.settle = {tolerance, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
    settings.iterationLimit = 1;
    settings.warnings = {"[*] Precisäo insuficiente no cálculo de raízes", "[*] Seqüência de extremos inválida"};
    return settings;
}

}  // namespace

approx::AlternationSettings optimizationSettings(const TableItem& item, Real tolerance) {
    approx::AlternationSettings settings;
    settings.x = sideSettings(item, item.originZeros, tolerance);
    settings.y = sideSettings(item, item.infinityZeros, tolerance);
    settings.keyWaiting = [] { return keyPressed(); };
    return settings;
}

bool optimizeItem(TableItem& item, Real tolerance) {
    const approx::SidePair sides{item.polyX, item.polyY, item.xExtremumValue, item.yExtremumValue,
                                 item.xExtremumFreq, item.yExtremumFreq};
    const approx::AlternationResult result = approx::alternateSides(sides, optimizationSettings(item, tolerance));
    if (result.end == approx::AlternationEnd::rootsGivenUp || result.end == approx::AlternationEnd::singularSystem)
        return false;
    plainOut.endLine();
    return true;
}

}  // namespace tabelor
