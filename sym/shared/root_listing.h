#pragma once
// The root listing of the R command of sym-approx and the X and Y commands of
// asym-approx.

namespace symshared {

/// findRootsBairstow on register X, then listRootList. Zero leading
/// coefficients are left out while the roots are found and listed: the
/// polynomial reader does not trim, so a polynomial typed or read with a degree
/// above its true one reaches here, and Bairstow divides by the leading
/// coefficient (0/0 would end the program). Register X is left as it was.
void findAndListRoots();

}  // namespace symshared
