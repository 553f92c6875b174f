#pragma once
// The roots a root finder left, taken to the last digit the list carries: its
// tolerance stops it where the user asked (1E-13 by default, what a dialog
// typed otherwise), some digits short of what is printed. From those
// estimates all roots at once (Aberth–Ehrlich) on the wide real of the
// undeflated polynomial settle in a few sweeps; each is rounded once, so that
// a real root stays exactly real and a pair stays an exact conjugate pair.

#include "common/poly/polynomial.h"
#include "common/poly/root_list.h"

/// roots[1..p.degree] of p replaced by the wide iteration's, where it settles
/// with each root next to its estimate; else left as they are (a multiple
/// root, which the iteration does not settle on, among them). Roots at the
/// origin (p's lowest coefficients exactly 0) are made exactly 0.
void polishRootList(const Polynomial& p, RootList& roots);
