#pragma once
// The toolbox's per-program working storage and settings. Each program is its
// own process, so one global set of these is exactly "one set per program".

#include "common/console/console.h"
#include "common/console/real.h"

/// Settings the toolbox reads; each program's parameters dialog edits them
/// in place and sets its own defaults at start-up.
struct ToolboxSettings {
    Real rootTolerance = 1e-13L;         ///< step-size threshold of the root finders and normalization
    Real initialApproxRe = -1.1L;        ///< first approximation of a root
    Real initialApproxIm = 1.1L;
    Real magnitudeTolerance = 1e-12L;    ///< tabelor: |P(z)| of a multiple root; zero threshold of listings
    Real derivativeTolerance = 1e-7L;    ///< tabelor: |P'(z)| of a multiple root
    Real pivotTolerance = 1e-10L;        ///< smallest pivot of the linear solver
    Real trimThreshold = 1e-13L;         ///< relative spread of trimPolynomial (maxPolynomialSpread / normalizationTolerance)
    std::int16_t realWidth = 26;         ///< fixed-point field width of reals on the console and in polynomial files
    std::int16_t realDecimals = 18;
};

extern ToolboxSettings toolboxSettings;

/// The program's failure flag: cleared and set by the solver and the root
/// finder's failure reaction; the caller tests it right after the call.
extern bool abortFlag;
/// Set false at the start of findRootsBairstow and true once it has filled the list.
extern bool rootsFound;
/// tabelor: the tolerance findRootsBairstow uses, set to rootTolerance per table item.
extern Real workingRootTolerance;
