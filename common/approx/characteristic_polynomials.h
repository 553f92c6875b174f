#pragma once
// K(s) = F(s)/P(s) from K(jw) = N(w)/D(w): the substitution w = s/j on both
// polynomials, each made monic, the constants gathered in P.

#include "common/numeric/real.h"

namespace approx {

/// Registers X = N(w) and Y = D(w), each with its constant, for K(jw)/ε = N/D.
/// Afterwards X = F(s) with cte 1 and Y = P(s) with cte = D.cte·d_lead/(N.cte·n_lead·ε),
/// so that K(s) = F(s)/P(s) (n_lead, d_lead the leading coefficients). Both
/// are monic in s, their leading coefficients positive.
void characteristicPolynomials(Real epsilon);

}  // namespace approx
