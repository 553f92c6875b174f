#pragma once
// Complete elliptic integrals, nomes and Jacobi's sn in 80 bits, for the
// degree equation of the Cauer filter. A modulus carries its complement
// k' = sqrt(1 − k²) computed on its own, so that neither loses its digits as
// k nears 0 or 1 (a stopband edge near the passband edge, a large Amin).

#include "common/numeric/real.h"

namespace tabelor {

struct EllipticModulus {
    Real k;
    Real complement;  ///< k' = sqrt(1 − k²)

    /// k = 1/ratio for a ratio = 1 + excess > 1 (a stopband edge over its
    /// passband edge), the excess given so that an edge near 1 keeps its digits.
    static EllipticModulus ofRatioExcess(Real excess);
    /// k from the logarithm of its nome (ln q < 0), by the theta series of q or
    /// of the complementary nome, whichever converges faster.
    static EllipticModulus ofLogNome(Real logNome);
    /// Exchanges k and k'.
    EllipticModulus complementary() const { return {complement, k}; }
};

/// K(k) = π/(2·AGM(1, k')).
Real completeEllipticK(const EllipticModulus& m);

/// ln q, q = exp(−π·K(k')/K(k)).
Real logNome(const EllipticModulus& m);

/// ln k, kept where k itself would underflow (a modulus of a tiny nome).
Real logModulusOfLogNome(Real logNome);

struct SnCn {
    Real sn, cn;
};
/// sn(u, k) and cn(u, k), by the descending Landen (AGM) scheme.
SnCn jacobiSnCn(Real u, const EllipticModulus& m);

}  // namespace tabelor
