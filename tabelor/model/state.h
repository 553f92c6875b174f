#pragma once
// The program state of tabelor shared by its commands: the 23 parameters, the
// table, the graph settings and the last file name.

#include "common/console/real.h"
#include "tabelor/model/table.h"

#include <cstdint>
#include <string>

namespace tabelor {

/// The parameters that are not the toolbox's own (those live in toolboxSettings:
/// realWidth, realDecimals, rootTolerance, initialApproxRe/Im, magnitudeTolerance,
/// pivotTolerance, derivativeTolerance, maxPolynomialSpread as trimThreshold).
struct Parameters {
    bool normalizeCutoff = true;
    bool saveF = false;
    bool saveZeroImagOnly = true;
    bool saveCte = false;
    bool realizeLadder = true;
    bool listLadderDetails = false;
    bool realizeLattice = false;
    bool latticeByImpedance = true;
    bool realizeCoupledLattice = false;
    bool realizeUncoupledLattice = true;
    std::int16_t tableRealWidth = 8;
    std::int16_t tableRealDecimals = 5;
    Real optimizationTolerance = 1e-11L;
    bool saveConfigOnExit = false;
};

struct GraphSettings {
    int plotLeft = 57, plotTop = 0, plotRight = 639, plotBottom = 469;
    int frameColor = 63, markColor = 62, gridColor = 7;
    Real graphWMin = 0.1L, graphWMax = 10;
    bool graphLogScale = true;
    bool graphGrid = true;
    Real charYMin = -4, charYMax = 4;
    Real lossYMin = -60, lossYMax = 10;
    Real delayYMin = 0, delayYMax = 20;
};

struct TabelorState {
    Parameters params;
    FilterTable table;
    bool tableComputed = false;
    bool terminate = false;
    GraphSettings graph;
    std::string fileName;  ///< the last table or specification file
};

/// The one program state (tabelor is one process with one table).
extern TabelorState state;

/// Sets the toolbox's shared settings to tabelor's defaults.
void setDefaultToolboxSettings();

}  // namespace tabelor
