#pragma once
// The continuation in α of the symmetric optimization: when the extrema stop
// being real frequencies α is raised, and once the iteration settles roughly
// it is brought back towards α₀ in ever smaller steps.

#include "common/numeric/real.h"

namespace sym {

/// The largest α the continuation raises to: far below the 80-bit limit (about
/// 1.19E+4932), so that α and its products with the system's powers of W < 1 stay finite.
inline constexpr Real alphaCeiling = 1e4000L;

/// The most settlings that may still be needed to bring α back to α₀, at the
/// step the next settling takes, before one more raise. Every settling after
/// a raise takes the square root of the step, so an iteration that diverges
/// again each time α comes near some value above α₀ needs twice as many
/// settlings after each raise and never arrives: it raises and lowers α
/// without end (at a terminal too). Designs that converge need at most 17
/// (orders 3 to 21, Amax 0.1 to 3 dB, Amin 20 to 100 dB); this is about
/// sixty times that.
inline constexpr Real mostSettlingsToReturn = 1000;

struct Continuation {
    explicit Continuation(Real alpha0, Real optimizationTolerance);

    Real alphaC;          ///< the α of the current iteration
    Real stepFactor;      ///< doubles at first; one more square root after each settling
    Real tolerance;       ///< the settle tolerance: rough while α is raised
    bool raised = false;  ///< α has been raised and not yet brought back
    bool halveStep = false;

    /// Whether one more raise would pass alphaCeiling.
    bool raiseWouldOverflow() const { return alphaC * stepFactor > alphaCeiling; }
    /// Whether, after one more raise, bringing α back to alpha0 would take more
    /// than mostSettlingsToReturn settlings (the step is then too small to get there).
    bool raiseWouldNotReturn(Real alpha0) const;
};

/// The reason the continuation gives up, if one more raise is not worth it;
/// nullptr where α may be raised: "α ilimitado" (beyond alphaCeiling), "α
/// aumentado e reduzido sem fim" (raiseWouldNotReturn). The line
/// "[*] Divergência: REASON [*]" is written.
const char* continuationGivesUp(const Continuation& c, Real alpha0);

/// After a divergence: α times the step, the rough tolerance; "[*] Divergência: α aumentado p/".
void raiseAlpha(Continuation& c);
/// After a settled iteration with α raised: one step back towards α₀, with its line.
void lowerAlpha(Continuation& c, Real alpha0, Real optimizationTolerance);

}  // namespace sym
