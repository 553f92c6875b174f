#pragma once
// The linear system of the coefficient form and the polynomial built from its
// solution.
//
// The unknown polynomial A(w) = Σ c_j·w^(m + 2(j−1)), j = 1..s, takes the
// prescribed value f_k at each extremum w_k of the current function: a linear
// problem in the c_j because everything else in the function is held fixed.
// The programs state the same equations in two arithmetics, each kept bit for
// bit: as A(w_k) = f_k·D(w_k)/α (tabelor, asym-approx, multiband-approx's
// bands), or as α·A(w_k) − f_k·Ar(w_k) = 0 with the reversal Ar in the same
// unknowns (sym-approx, where D = Ar).

#include "common/approx/approximation_order.h"
#include "common/poly/linsolve.h"
#include "common/poly/polynomial.h"

#include <functional>

namespace approx {

enum class RowForm {
    /// Σ c_j·w^m·u^(j−1) = rightHandSide(w, f), the powers by t ← u·t.
    valueEqualsTarget,
    /// Σ c_j·(scale·w^m·u^(j−1) − f·u^(s−j)) = 0: the powers of A times the
    /// scale by t ← t·u, then those of Ar times the target subtracted.
    differenceOfValues,
};

struct ExtremumRows {
    RowForm form = RowForm::valueEqualsTarget;
    int zerosAtOrigin = 0;  ///< m: the lowest power of A
    /// valueEqualsTarget: the right-hand side at extremum w with target f.
    std::function<Real(Real w, Real f)> rightHandSide;
    /// differenceOfValues: the factor of A's powers (α), unless the system is given another.
    Real scale = 1;
    /// A last row Σ c_j = 1, so that A(1) = 1; without it every row is an extremum.
    bool normalizationRow = true;
};

/// The rows at extrema freqs[1..extrema] with targets[1..extrema], then the
/// normalization row when asked; unknowns = s; scale in place of rows.scale.
void buildExtremumSystem(LinearSystem& system, const ExtremumRows& rows, Real scale, int unknowns, int extrema,
                         const ExtremumArray& freqs, const ExtremumArray& targets);

/// The polynomial of the solution c_j = m[j][s+1] of a solved system.
struct SolvedPolynomial {
    int degree = 0;         ///< the stated degree (every other coefficient up to it 0)
    int zerosAtOrigin = 0;  ///< c_j multiplies w^(m + 2(j−1))
    bool monic = false;     ///< the leading coefficient moved into cte (at trimThreshold)
    /// A solution that is not finite (values the 80-bit real could not carry) is no polynomial.
    bool requireFinite = false;
};

/// Σ c_j·w^(m+2(j−1)) with cte 1, then made monic when asked; false (p
/// untouched) for a solution that is not finite where that is required.
[[nodiscard]] bool solvedPolynomial(const LinearSystem& system, int unknowns, const SolvedPolynomial& form,
                                    Real trimThreshold, Polynomial& p);

}  // namespace approx
