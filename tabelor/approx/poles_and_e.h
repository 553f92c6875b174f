#pragma once
// E(s) and the poles from F(s) and P(s) by the Feldtkeller relation
//   E(s)·E(−s) = F(s)·F(−s) + P(s)·P(−s),
// E taking the left-half-plane roots.

#include "common/console/real.h"
#include "common/poly/polynomial.h"

namespace tabelor {

/// Register X := p(s)·p(−s) as a polynomial in y = s², p's constant squared into cte.
void squaredMagnitudePolynomial(const Polynomial& p);

/// Angle of re + j·im in [−π, π); 0 for a number within 1E-9 of the origin.
Real complexAtan2(Real re, Real im);

/// Register X := c·Π(s − z_k) over root list entries 1..X.degree; warns when the
/// imaginary parts of the product do not vanish to magnitudeTolerance.
void polynomialFromRoots(Real c);

/// e := E(s); the poles in root list entries 1..n in ascending order of y = s².
/// Registers X and Y are scratch (X ends holding E).
void computePolesAndE(const Polynomial& f, const Polynomial& p, Polynomial& e);

}  // namespace tabelor
