/*
 * Decides convergence from the absolute moves of the frequencies, starting at index 1. With a
 * count of 0 nothing is written and the result is true.
 */
#include "common/approx/settle_check.h"

#include <cmath>

namespace approx {

bool frequenciesSettled(const SettleTest& test, int count, const ExtremumArray& freqs,
                        const ExtremumArray& previous) {
    for (int k = 1; k <= count; ++k) {
        const Real move = std::fabs(freqs[k] - previous[k]);
        writeProgressLine(test.progress, k, move);
        if (!test.settles(move)) return false;
    }
    return true;
}

}  // namespace approx
