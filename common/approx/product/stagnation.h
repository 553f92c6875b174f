#pragma once
// When an iteration of the product form has reached what 80 bits carry.
//
// The settle test (every extremum frequency moved by at most the tolerance)
// holds long before the zeros have their last digits: the iteration goes on
// while the largest move of a step (an X/Y pair, a symmetric iteration, a pass
// over the bands) still sets new minima, and ends when it has set none for
// stagnationSteps steps in a row, or is 0. Counted from the first step it
// would stop far too early: the moves are not monotone at first.
//
// The slowest designs creep (order 20 and 21 at 3 dB / 20 dB: about 0.99 per
// pair), so that rounding noise in their moves ends the count long before
// their zeros stop improving: the constant trades pairs for their last digits.
// Measured over the grids of bench/approx_reach_bench (sym-approx and
// asym-approx, the 81 and 86 specifications that go on in the product form),
// bench/tabelor_reach_bench (odd and even Cauer filters of orders 15 to 21)
// and bench/multiband_bench (its 17 designs in the product form), the largest
// deviations from the closed form (zeros relative in u; extremum frequencies;
// multiband: targets at the extrema found again at 50 digits) and the pairs:
//   steps  sym zeros/freq     asym zeros/freq    tabelor targets  multiband  pairs (sym, asym, tabelor n=21, band steps)
//     3    7.2E-17/3.9E-17    6.4E-17/3.9E-17    3.6E-16          3.7E-17    21949, 21596, 1134, 7088
//    20    2.1E-18/1.0E-18    4.3E-18/1.4E-18    2.0E-17          1.5E-18    24760, 24522, 1229, 7904
//    30    7.7E-19/2.1E-19    6.3E-19/2.1E-19    2.3E-18          1.3E-18    26017, 26009, 1319, 8326
//    40    5.3E-19/9.5E-20    3.5E-19/1.2E-19    1.5E-18          1.7E-18    27157, 27168, 1366, 8832
// Thirty is the first at which every zero and extremum frequency of the
// grids is within half a unit of the 18th decimal the listings print (and
// tabelor's and multiband-approx's targets at their floor), for 5 % more
// pairs than twenty.

#include "common/numeric/real.h"

namespace approx {

inline constexpr int stagnationSteps = 30;

class Stagnation {
public:
    /// Whether the iteration has stagnated after a step whose settle test held
    /// (settled) and whose largest move was move.
    bool after(bool settled, Real move) {
        if (!settleHeld_) {
            if (!settled) return false;
            settleHeld_ = true;
            best_ = move;
        } else if (move < best_) {
            best_ = move;
            stalled_ = 0;
        } else {
            ++stalled_;
        }
        return move == 0 || stalled_ >= stagnationSteps;
    }
    /// From the start again (the symmetric iteration after a change of α).
    void restart() { *this = Stagnation{}; }

private:
    bool settleHeld_ = false;
    Real best_ = 0;
    int stalled_ = 0;
};

}  // namespace approx
