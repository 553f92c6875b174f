#pragma once
// K(s) = F(s)/P(s) from K(jw) = N(w)/D(w): the substitution w = s/j on both
// polynomials, each made monic, the constants gathered in P.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

namespace approx {

/// n = N(w) and d = D(w) on entry, each with its constant, for K(jw)/ε = N/D.
/// Afterwards n = F(s) with cte 1 and d = P(s) with cte = D.cte·d_lead/(N.cte·n_lead·ε),
/// so that K(s) = F(s)/P(s) (n_lead, d_lead the leading coefficients). Both
/// are monic in s, their leading coefficients positive; leading coefficients
/// below trimThreshold relative to the largest are dropped first.
void characteristicPolynomials(Polynomial& n, Polynomial& d, Real epsilon, Real trimThreshold);

}  // namespace approx
