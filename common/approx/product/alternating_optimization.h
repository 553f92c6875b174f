#pragma once
// The alternating optimization of K(jw)/ε = α·X(w)/Yr(w) with X and Y held
// by their zeros: the same iteration as the coefficient form (start, targets,
// α, X and Y in turn, the settle test), with the extrema found in their
// brackets and each new polynomial as the zeros of its interpolant, so that no
// power-basis polynomial, root finder or linear system can give up. Past the
// settle test it goes on until the extremum frequencies stagnate (stagnation.h).

#include "common/approx/approximation_order.h"
#include "common/approx/design_specification.h"
#include "common/approx/product/characteristic_side.h"
#include "common/approx/product/extremum_search.h"
#include "common/approx/product/interpolant.h"
#include "common/approx/settle_check.h"
#include "common/approx/unattended_limit.h"

#include <functional>
#include <string>
#include <vector>

namespace approx {

/// X and Y and the extremum points of both sides (in u, ascending).
struct FactoredState {
    FactoredSide x, y;
    std::vector<AnchoredPoint> xExtrema, yExtrema;
};

/// The frequencies w = √u of extremum points, [1..h].
ExtremumArray extremumFrequencies(const std::vector<AnchoredPoint>& extrema);

/// The Chebyshev start: X = w^(n−k)T_k with px zeros at the origin, Y likewise
/// with py, every extremum frequency 1.
FactoredState initialFactoredState(int n, int px, int py);

struct FactoredSettings {
    SettleTest settle;            ///< the settle test on each side (its progress line too)
    /// A specification that needs more pairs gives up, at a terminal too: ten
    /// times what any converging one needs.
    int pairLimit = unattendedPairLimit;
    std::function<bool()> keyWaiting = [] { return false; };
};

enum class FactoredEnd {
    converged,    ///< the settle test held, then the frequencies stagnated
    interrupted,  ///< a key is waiting (it stays for the menu)
    pairLimit,    ///< not converged within the pair limit
    failed,       ///< the iteration left the region where the product form holds (see reason)
};

struct FactoredResult {
    FactoredEnd end = FactoredEnd::failed;
    int pairs = 0;
    Real lastMove = 0;   ///< the largest move of an extremum frequency in the last pair
    std::string reason;  ///< for failed
};

/// One side step: A improved with B fixed, targets [1..h]; extrema are read
/// as the previous points and hold the new ones. ok is false (with the reason)
/// when the step cannot be made. Overflows and poles of the evaluations end
/// the step that meets them (their values are tested), not the program.
struct SideStep {
    bool ok = false;
    bool settled = false;
    Real largestMove = 0;  ///< in w
    std::string reason;
};
SideStep factoredSideStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                          std::vector<AnchoredPoint>& extrema, Real alpha, const SettleTest& settle);

/// The two halves of a side step, for iterations that go between them (the
/// symmetric one raises α where the extrema are lost). The first finds the
/// extrema of A/Br and tests their moves; extrema are left as they were when
/// it fails. The second makes A the zeros of its interpolant through the
/// targets at the extrema and A(1) = 1; the reason there is none (A
/// unchanged), or nullptr.
SideStep factoredExtremaStep(const FactoredSide& a, const FactoredSide& b, std::vector<AnchoredPoint>& extrema,
                             const SettleTest& settle);
const char* factoredInterpolationStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                                      const std::vector<AnchoredPoint>& extrema, Real alpha);

/// Alternates X and Y steps from state (its zeros at the origin those of the
/// specification) until the stopping rule holds.
FactoredResult optimizeFactored(const DesignSpecification& spec, FactoredState& state, const FactoredSettings& settings);

}  // namespace approx
