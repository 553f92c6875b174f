/*
 * Finds one extremum per bracket as a root of the log-derivative, and measures in w how far an
 * extremum has moved.
 */
#include "common/approx/product/extremum_search.h"

#include <cmath>

namespace approx {

bool appendExtremaBetween(const AnchoredFunction& g, const std::vector<AnchoredPoint>& ends, bool positiveAtLo,
                          const std::vector<AnchoredPoint>& previous, std::vector<AnchoredPoint>& extrema) {
    for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
        const AnchoredPoint& lo = ends[k];
        const AnchoredPoint& hi = ends[k + 1];
        if (!before(lo, hi)) {
            extrema.push_back(hi);
            continue;
        }
        // Without a previous extremum the start lies outside every bracket: the search begins halfway.
        const std::size_t j = extrema.size();
        // The index counts the whole list, including points appended by earlier calls, so previous
        // must follow the same order.
        const AnchoredPoint start = j < previous.size() ? previous[j] : AnchoredPoint{0, -1};
        const auto u = anchoredRoot(g, lo, hi, start, positiveAtLo);
        // The extrema found so far stay in the list, so a caller must not take it as complete.
        if (!u) return false;
        extrema.push_back(*u);
    }
    return true;
}

Real frequencyMove(const AnchoredPoint& u, Real w, const AnchoredPoint& previousU, Real previousW) {
    const Real sum = w + previousW;
    if (sum == 0) return 0;
    // From u = 0.2025 to 0.25 the move is 0.0475 / 0.95 = 0.05.
    return std::fabs(difference(u, previousU)) / sum;
}

}  // namespace approx
