#pragma once
// The convergence test of the extremum iterations: whether any extremum
// frequency moved by more than the tolerance since the previous iteration.

#include "common/approx/approximation_order.h"
#include "common/approx/progress_line.h"

namespace approx {

/// Whether a move equal to the tolerance counts as settled; each program keeps
/// its own comparison.
enum class SettleComparison {
    moveBelowTolerance,       ///< settled when move < tolerance
    moveNotAboveTolerance,    ///< settled when move ≤ tolerance
};

struct SettleTest {
    Real tolerance = 0;
    SettleComparison comparison = SettleComparison::moveNotAboveTolerance;
    ProgressLine progress;

    bool settles(Real move) const {
        return comparison == SettleComparison::moveBelowTolerance ? move < tolerance : !(move > tolerance);
    }
};

/// Writes the progress line of extrema 1, 2, … up to the first that moved;
/// true when none of extrema 1..count moved.
bool frequenciesSettled(const SettleTest& test, int count, const ExtremumArray& freqs,
                        const ExtremumArray& previous);

}  // namespace approx
