#pragma once
// The program state of tabelor: the 23 parameters, the table, the graph
// settings, the answers of the denormalization dialog and the last file name.
// The program holds one, made by main and passed by reference to the commands.

#include "common/numeric/real.h"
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

/// The response the lowpass prototype is transformed into on the bench.
enum class FilterResponse : std::int16_t { lowpass = 1, highpass = 2, bandpass = 3, bandstop = 4 };

/// The answers of the denormalization dialog (or of batch mode's command
/// line); they keep their values for the whole run. Frequencies are in Hz
/// when denormalizeInHertz, else in rad/s.
struct DenormalizationSettings {
    bool denormalize = false;
    bool denormalizeInHertz = false;
    Real impedanceFactor = 1;
    Real frequencyFactor = 1;  ///< lowpass: where w = 1 goes; highpass: the cutoff
    FilterResponse response = FilterResponse::lowpass;
    Real centreFrequency = 1;  ///< bandpass and bandstop: the geometric centre
    Real bandwidth = 1;        ///< bandpass and bandstop: between the two Amax edges
    bool seriesFirst = false;  ///< the tee dual (series arm next to Rg) instead of the pi form
    std::int16_t eSeries = 0;  ///< 12, 24, 48 or 96: the standard values shown beside the exact ones; 0 none
};

/// The answers of the order command, kept for the run: the approximation as
/// its menu number (1 Butterworth, 2 Chebyshev, 3 inverse Chebyshev, 4 Cauer)
/// and where an even order puts its zeros.
struct OrderSettings {
    Real amax = 1;
    Real amin = 40;
    Real stopbandEdge = 2;
    std::int16_t approximation = 4;
    std::int16_t evenOriginZeros = 0;
    std::int16_t evenInfinityZeros = 2;
};

struct TabelorState {
    Parameters params;
    FilterTable table;
    bool tableComputed = false;
    bool tableUnsaved = false;  ///< computed (C or U) and not saved (S) since
    bool terminate = false;
    GraphSettings graph;
    DenormalizationSettings denormalization;
    OrderSettings order;
    std::string fileName;  ///< the last table or specification file
};

/// Sets the toolbox's shared settings to tabelor's defaults.
void setDefaultToolboxSettings();

}  // namespace tabelor
