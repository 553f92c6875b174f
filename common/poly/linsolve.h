#pragma once
// Gauss–Jordan elimination with partial pivoting, in place.

#include "common/numeric/real.h"

/// Augmented matrix, rows 1..20 and columns 1..21 (index 0 unused).
struct LinearSystem {
    Real m[21][22] = {};
};

/// What the solver compares a pivot with and how it tells a singular system.
struct LinearSolverSettings {
    Real pivotTolerance = 1e-10L;          ///< the smallest pivot accepted (by default the programs' default)
    const char* singularMessage = nullptr; ///< its line on a singular system; nullptr: none
};

/// Solves k equations: x_i ends in m[i][k+1]. False on a pivot below the
/// tolerance, after the message.
[[nodiscard]] bool solveLinearSystem(LinearSystem& system, int k, const LinearSolverSettings& settings);

/// The toolbox's pivot tolerance and the installed profile's message.
LinearSolverSettings toolboxSolverSettings();
/// With toolboxSolverSettings(); clears abortFlag first and sets it on a singular system.
[[nodiscard]] bool solveLinearSystem(LinearSystem& system, int k);
