#pragma once
// The alternating optimization of K(jw)/ε = α·X(w)/Yr(w) in coefficient form:
// the X side with Y held, then the Y side with the new X held, pair after pair,
// until no extremum frequency of either side moves.

#include "common/approx/classical/side_half_step.h"

#include <functional>

namespace approx {

/// The two sides' polynomials, targets and extremum frequencies.
struct SidePair {
    Polynomial& x;
    Polynomial& y;
    const ExtremumArray& xTargets;
    const ExtremumArray& yTargets;
    ExtremumArray& xFreqs;
    ExtremumArray& yFreqs;
};

/// What a side that cannot be improved (a singular system) does to the
/// alternation: tabelor gives the item up, asym-approx goes on with that side
/// as it was.
enum class SingularSide { stop, goOn };

struct AlternationSettings {
    SideSettings x;
    SideSettings y;
    SingularSide singularSide = SingularSide::stop;
    /// Between pairs: a waiting key ends the alternation (the key stays for the menu).
    std::function<bool()> keyWaiting = [] { return false; };
    /// Pairs after which an alternation that has not settled gives up; 0: no
    /// limit (the programs give the limit without a keyboard).
    int pairLimit = 0;
    /// Pairs in a row in which the largest move of an extremum frequency sets
    /// no new minimum, after which an alternation that has not settled gives
    /// up as stalled; 0: never. A converging alternation sets a new minimum
    /// almost every pair; one whose frequencies wander at the noise of the
    /// arithmetic, above the tolerance, goes hundreds of pairs without one.
    int stallPairs = 0;
    /// A new minimum is a largest move below this fraction of the smallest
    /// one before (1: any smaller move).
    Real progressRatio = 1;
};

/// An iteration started from the closed form, the design it would converge
/// to, moves by the coefficient form's own rounding noise alone: one whose
/// largest move is not below this fraction of the smallest one before sits at
/// that noise floor.
inline constexpr Real noiseFloorProgress = 0.5L;

/// The rule for an alternation started from the closed form: the first pair
/// that does not halve the smallest move so far ends it (as stalled).
inline void stopAtNoiseFloor(AlternationSettings& settings) {
    settings.stallPairs = 1;
    settings.progressRatio = noiseFloorProgress;
}

enum class AlternationEnd {
    settled,         ///< a pair in which no extremum frequency moved
    interrupted,     ///< a key was waiting
    rootsGivenUp,    ///< the root finder's failure reaction gave up
    singularSystem,  ///< a singular system, with SingularSide::stop
    pairLimit,       ///< not settled within the pair limit (or a side within its step limit)
    stalled,         ///< not settled, and no new smallest move for stallPairs pairs
};

struct AlternationResult {
    AlternationEnd end = AlternationEnd::settled;
    int pairs = 0;
};

[[nodiscard]] AlternationResult alternateSides(const SidePair& sides, const AlternationSettings& settings);

}  // namespace approx
