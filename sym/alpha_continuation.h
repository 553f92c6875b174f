#pragma once
// The continuation in α of the symmetric optimization: when the extrema stop
// being real frequencies α is raised, and once the iteration settles roughly
// it is brought back towards α₀ in ever smaller steps.

#include "common/numeric/real.h"

namespace sym {

/// The largest α the continuation raises to: far below the 80-bit limit (about
/// 1.19E+4932), so that α and its products with the system's powers of W < 1 stay finite.
inline constexpr Real alphaCeiling = 1e4000L;

struct Continuation {
    explicit Continuation(Real alpha0, Real optimizationTolerance);

    Real alphaC;          ///< the α of the current iteration
    Real stepFactor;      ///< doubles at first; one more square root after each settling
    Real tolerance;       ///< the settle tolerance: rough while α is raised
    bool raised = false;  ///< α has been raised and not yet brought back
    bool halveStep = false;

    /// Whether one more raise would pass alphaCeiling.
    bool raiseWouldOverflow() const { return alphaC * stepFactor > alphaCeiling; }
};

/// After a divergence: α times the step, the rough tolerance; "[*] Divergência: α aumentado p/".
void raiseAlpha(Continuation& c);
/// After a settled iteration with α raised: one step back towards α₀, with its line.
void lowerAlpha(Continuation& c, Real alpha0, Real optimizationTolerance);

}  // namespace sym
