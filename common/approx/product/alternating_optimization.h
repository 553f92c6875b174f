#pragma once
// The alternating optimization of K(jw)/ε = α·X(w)/Yr(w) with X and Y held
// by their zeros: the same iteration as the coefficient form (start, targets,
// α, X and Y in turn, the settle test), with the extrema found in their
// brackets and each new polynomial as the zeros of its interpolant, so that no
// power-basis polynomial, root finder or linear system can give up. Past the
// settle test it goes on until the extremum frequencies stagnate.

#include "common/approx/approximation_order.h"
#include "common/approx/factored_side.h"
#include "common/approx/settle_check.h"
#include "common/approx/unattended_limit.h"

#include <functional>
#include <string>
#include <vector>

namespace approx {

struct FactoredProblem {
    int order = 0;
    Real alpha = 0;
    ExtremumArray xTargets{};  ///< [1..hx], hx = the zeros of X
    ExtremumArray yTargets{};  ///< [1..hy]
};

/// X and Y and the extremum points of both sides (in u, ascending).
struct FactoredState {
    FactoredSide x, y;
    std::vector<UnitPoint> xExtrema, yExtrema;
};

/// The frequencies w = √u of extremum points, [1..h].
ExtremumArray extremumFrequencies(const std::vector<UnitPoint>& extrema);

/// The described start: X = w^(n−k)T_k with px zeros at the origin, Y likewise
/// with py, every extremum frequency 1.
FactoredState initialFactoredState(int n, int px, int py);

/// Pairs without a new smallest move, past the settle test, that carry the
/// slowest designs to the 80-bit floor. With three the moves of the slowest
/// (order 20, 3 dB / 20 dB: about 0.99 per pair) sink into the noise of the
/// extrema while their error is still 1E-16 of the closed form; with twenty
/// they reach 3E-19 for some 15 % more pairs (measured by bench/approx_reach_bench).
inline constexpr int digitsStagnationPairs = 20;

struct FactoredSettings {
    SettleTest settle;            ///< the described test on each side (its progress line too)
    /// Pairs after the settle test has held in which the largest move of a pair
    /// sets no new minimum before the iteration stops (or the move is 0).
    int stagnationPairs = 3;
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
/// when the step cannot be made.
struct SideStep {
    bool ok = false;
    bool settled = false;
    Real largestMove = 0;  ///< in w
    std::string reason;
};
SideStep factoredSideStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                          std::vector<UnitPoint>& extrema, Real alpha, const SettleTest& settle);

/// The two halves of a side step, for iterations that go between them (the
/// symmetric one raises α where the extrema are lost). The first finds the
/// extrema of A/Br and tests their moves; extrema are left as they were when
/// it fails. The second makes A the zeros of its interpolant through the
/// targets at the extrema and A(1) = 1; false (A unchanged) when the values do
/// not alternate in sign.
SideStep factoredExtremaStep(const FactoredSide& a, const FactoredSide& b, std::vector<UnitPoint>& extrema,
                             const SettleTest& settle);
bool factoredInterpolationStep(FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets,
                               const std::vector<UnitPoint>& extrema, Real alpha);

/// The reasons of a side step that cannot be made.
inline constexpr const char* extremaLostReason = "extremos fora dos intervalos";
inline constexpr const char* targetsNotAlternatingReason = "alvos que näo alternam em sinal";

/// Alternates X and Y steps from state until the stopping rule holds.
FactoredResult optimizeFactored(const FactoredProblem& problem, FactoredState& state, const FactoredSettings& settings);

}  // namespace approx
