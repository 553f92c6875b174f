#pragma once
// The toolbox's working storage: the four polynomial registers, the root list,
// the settings and the flags. Each program is its own process and owns exactly
// one instance; a test starts afresh by assigning a new one
// (toolbox = ToolboxState{}).

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"
#include "common/poly/linsolve.h"
#include "common/poly/root_list.h"
#include "common/poly/roots.h"

#include <array>
#include <cstdint>

/// Settings the toolbox reads; each program's parameters dialog edits them
/// in place and sets its own defaults at start-up.
struct ToolboxSettings {
    Real rootTolerance = BairstowSettings{}.tolerance;  ///< step-size threshold of the root finders and normalization
    Real initialApproxRe = BairstowSettings{}.initialRe;  ///< first approximation of a root
    Real initialApproxIm = BairstowSettings{}.initialIm;
    Real magnitudeTolerance = NewtonSettings{}.magnitudeTolerance;  ///< tabelor: |P(z)| of a multiple root; zero threshold of listings
    Real derivativeTolerance = NewtonSettings{}.derivativeTolerance;  ///< tabelor: |P'(z)| of a multiple root
    Real pivotTolerance = LinearSolverSettings{}.pivotTolerance;  ///< smallest pivot of the linear solver
    Real trimThreshold = 1e-13L;         ///< relative spread of trimPolynomial (maxPolynomialSpread / normalizationTolerance)
    std::int16_t realWidth = 26;         ///< fixed-point field width of reals on the console and in polynomial files
    std::int16_t realDecimals = 18;
};

struct ToolboxState {
    Polynomial regX, regY, regZ, regT;  ///< the register stack, X on top
    RootList rootList;
    ToolboxSettings settings;
    /// The failure flag of the solvers and the root finders' reactions: set on a
    /// failure, cleared where the caller's protocol says; the callers of the
    /// numerical routines read the status those return, the dialogs the flag.
    bool abortFlag = false;
    /// Set false at the start of findRootsBairstow and true once it has filled the list.
    bool rootsFound = false;
    /// The polynomial the root list was last filled for (regX when findRootsBairstow finished).
    Polynomial rootsPolynomial;
    /// tabelor: the tolerance findRootsBairstow uses, set to rootTolerance per table item.
    Real workingRootTolerance = ToolboxSettings{}.rootTolerance;
    /// The state of the uniform pseudo-random generator (multiband-approx's root finder).
    std::uint64_t randomState = 0;
};

extern ToolboxState toolbox;

// The parts of the toolbox by the names its operations and the programs use.
inline Polynomial& regX = toolbox.regX;
inline Polynomial& regY = toolbox.regY;
inline Polynomial& regZ = toolbox.regZ;
inline Polynomial& regT = toolbox.regT;
inline RootList& rootList = toolbox.rootList;
inline ToolboxSettings& toolboxSettings = toolbox.settings;
inline bool& abortFlag = toolbox.abortFlag;
inline bool& rootsFound = toolbox.rootsFound;
inline Real& workingRootTolerance = toolbox.workingRootTolerance;
