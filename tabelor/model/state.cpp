/*
 * Gives the toolbox's shared settings, which live outside TabelorState, tabelor's starting values;
 * each call overwrites whatever these nine fields held, so later adjustments to them are lost.
 */
#include "tabelor/model/state.h"

#include "common/poly/toolbox.h"

namespace tabelor {

void setDefaultToolboxSettings() {
    toolboxSettings.rootTolerance = 1e-13L;
    toolboxSettings.initialApproxRe = -1.1L;
    toolboxSettings.initialApproxIm = 1.1L;
    toolboxSettings.magnitudeTolerance = 1e-12L;
    toolboxSettings.pivotTolerance = 1e-10L;
    toolboxSettings.derivativeTolerance = 1e-7L;
    toolboxSettings.trimThreshold = 1e-13L;  // maxPolynomialSpread
    toolboxSettings.realWidth = 26;
    toolboxSettings.realDecimals = 18;
}

}  // namespace tabelor
