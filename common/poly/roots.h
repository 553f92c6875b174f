#pragma once
// Root finders on register X; results in the global root list, from index n down.

#include "common/console/real.h"

#include <array>

/// re[k], im[k] for k = 1..40 (index 0 unused).
struct RootList {
    std::array<Real, 41> re{};
    std::array<Real, 41> im{};
};

extern RootList rootList;

/// Bairstow's quadratic factors, real arithmetic; the failure reaction after 150
/// iterations is the running program's (consoleInit's ProgramKind): tabelor asks
/// (abortFlag set when the user gives up) and reads workingRootTolerance;
/// multiband-approx retries from pseudo-random u, v on a tenfold working copy of
/// rootTolerance; asym-approx and sym-approx ask and change rootTolerance itself.
void findRootsBairstow();
/// tabelor: complex Newton with multiple-root detection and deflation.
void findRootsNewton(bool useDerivativeTolerance);
/// Orders rootList[1..regX.degree]: ascending real part, or descending imaginary part.
void sortRoots(bool byRealPart = true);
