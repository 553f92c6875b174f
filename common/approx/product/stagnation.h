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
// and bench/multiband_bench (its 17 designs in the product form): the largest
// deviations from the closed form (zeros relative in u, extremum frequencies;
// multiband: targets at the extrema found again at 50 digits) and the pairs
// (sym, asym, tabelor's most at order 21, multiband's band steps):
//   steps  sym zeros/freq     asym zeros/freq    tabelor targets  multiband  pairs
//     3    6.1E-17/2.1E-17    3.6E-17/2.1E-17    2.5E-16          2.8E-17    21945, 21661, 1146, 7140
//    20    4.7E-18/1.1E-18    1.1E-18/4.3E-19    1.1E-17          8.1E-19    24969, 24711, 1248, 8262
//    30    3.3E-18/7.3E-19    5.5E-19/3.8E-19    3.0E-18          9.3E-19    25962, 25612, 1293, 9060
//    40    2.3E-18/5.1E-19    4.4E-19/2.1E-19    2.4E-18          1.0E-18    26832, 26592, 1303, 9400
// (the medians of the sym-approx and asym-approx zeros stay below 1.1E-19 from
// twenty on). Thirty brings tabelor's slowest designs to the floor of their
// targets and multiband-approx's stay there; sym-approx's and asym-approx's
// slowest gain a little with every ten more, for some 4 % more pairs each.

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
