#pragma once
// The elliptic quantities of the Cauer functions, once for the closed-form
// start and for the order command's degree equations: the arithmetic–geometric
// mean and the complete integral K(k) = π/(2·AGM(1, k′)), the nome
// q = exp(−π·K(k′)/K(k)) and the modulus of a nome, and Jacobi's sn and cn.
// A modulus carries its complement k′ = √(1 − k²) computed on its own, so that
// neither loses its digits as k nears 0 or 1 (a stopband edge near the
// passband edge, a large Amin). The mean runs on the 80-bit real and on the
// pair real: the closed form's theta series take exponentials of multiples of
// the period ratio as large as 30, where its last 80-bit bit would cost 30
// units of their last place (degree_equation.h).

#include "common/numeric/pair_real.h"
#include "common/numeric/real.h"

namespace approx {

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

/// The arithmetic–geometric mean of a, b > 0, on the 80-bit or the pair real:
/// the means are taken until they agree to the last bits of the 80-bit real
/// (to 1E-20 on the pair real, past which the next mean is the limit to
/// 1E-41, beyond the pair real's 38 digits), then their mean once more.
template <class T>
T arithmeticGeometricMean(T a, T b);

/// π on the pair real.
numeric::PairReal pairPi();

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

}  // namespace approx
