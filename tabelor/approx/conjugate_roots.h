#pragma once
// The roots of a real polynomial as it has them: each real one exactly real,
// the others in exact conjugate pairs (the same real part, opposite imaginary
// parts), and the transmission zeros of an even P(s) exactly on the jω axis.
// A root finder, a polish or a rounding leaves them so only to within their
// last digits (an imaginary part of 1E-149 on a real pole, real parts of
// 1E-29 on zeros of the axis, partners that differ in their last digit); the
// listings, table files and JSON show them as they are.

#include "tabelor/model/table.h"

namespace tabelor {

/// A root within this (relative) of the real axis, or of the conjugate of
/// another root, is taken for a real root or for that root's partner: far
/// above the noise of the root finders (1E-15 at worst), far below any
/// filter's distinct roots.
inline constexpr Real conjugateTolerance = 1e-9L;

/// Roots re[1..n], im[1..n]: each root next to the real axis made real; each
/// other root and the unpaired root nearest its conjugate made an exact pair,
/// their mean. Roots without a partner within the tolerance are left as they are.
void makeConjugateSymmetric(std::array<Real, maxPolynomialDegree + 1>& re,
                            std::array<Real, maxPolynomialDegree + 1>& im, int n);

/// The item's poles made conjugate-symmetric, and its transmission zeros too,
/// those of an even P(s) next to the jω axis exactly on it.
void finishRoots(TableItem& item);

}  // namespace tabelor
