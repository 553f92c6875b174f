#pragma once
// The limits of the values the toolbox's root finders and normalization take,
// wherever they are typed or read: the parameters dialogs, tabelor2.cfg and
// the root finders' own dialogs (Bairstow's and Newton's failure dialogs ask
// for new tolerances and starts). They are here, below the approximation
// engine, so that the toolbox's dialogs check with the same limits as the
// programs' (common/approx/input_limits gives them to the rest). Every check
// returns the reason a refusal shows, or an empty text for a value that can
// be taken.

#include "common/numeric/real.h"

#include <string>

/// A tolerance (a threshold that a step, a pivot or a magnitude is compared
/// with): above 0, or the comparison could never succeed or would let a zero
/// pivot through.
std::string toleranceProblem(Real t);
/// A relative tolerance (the spread below which coefficients are trimmed):
/// above 0 and below 1; at 1 every coefficient but the largest is dropped.
std::string relativeToleranceProblem(Real t);

/// The magnitude below which a root finder takes a derivative for zero (a
/// multiple root): above 0 and below 1. From 1 on, nearly every point where
/// the polynomial is small passes for a multiple root and the finder reduces
/// the polynomial to its derivative again and again, down to nothing.
std::string derivativeToleranceProblem(Real t);

/// A frequency or root estimate that the polynomials are evaluated at or built
/// from: the extremum polynomial of a degree-40 pair, and the root finder's
/// synthetic division of a degree-40 polynomial with its squared derivatives,
/// raise it to the 80th power, which stays within the 80-bit range up to 1E+60
/// (and down to 1E-60 for a frequency that must not vanish).
inline constexpr Real largestFrequency = 1e60L;
inline constexpr Real smallestFrequency = 1e-60L;
std::string initialApproximationProblem(Real v);

/// A coefficient u or v of the quadratic factor x² + u·x + v that Bairstow's
/// method starts from: u = −2·Re z and v = |z|² for a root estimate z within
/// largestFrequency, so at most its square, 1E+120, in magnitude.
inline constexpr Real largestFactorCoefficient = largestFrequency * largestFrequency;
std::string factorCoefficientProblem(Real c);
