#pragma once
// Root finders on register X; results in the toolbox's root list, from index n down.

#include "common/poly/toolbox.h"

enum class RootFinding {
    found,          ///< the list holds regX.degree roots
    nothingToFind,  ///< X is a constant
    givenUp,        ///< the program's failure reaction gave up (the list is incomplete)
};

/// Bairstow's quadratic factors, real arithmetic. After 150 iterations on one
/// factor the program's failure reaction runs (its profile's bairstowReaction),
/// which may give a new start and tolerance or give up; the tolerance is the
/// one the profile names.
[[nodiscard]] RootFinding findRootsBairstow();
/// tabelor: complex Newton with multiple-root detection and deflation.
void findRootsNewton(bool useDerivativeTolerance);
/// Orders rootList[1..regX.degree]: ascending real part, or descending imaginary part.
void sortRoots(bool byRealPart = true);
