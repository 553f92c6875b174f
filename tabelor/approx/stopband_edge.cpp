#include "tabelor/approx/stopband_edge.h"

#include "tabelor/approx/certificate.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tabelor {

namespace {

constexpr int fineSteps = 2000;
constexpr int coarseStepsPerDecade = 20;

/// Ascending frequencies from the passband edge (1) to the end of the search.
std::vector<Real> searchGrid() {
    std::vector<Real> w;
    const Real fineDecades = std::log10(stopbandSearchFineEnd);
    for (int i = 0; i <= fineSteps; ++i) w.push_back(std::pow(Real(10), fineDecades * i / fineSteps));
    const int coarse = static_cast<int>((std::log10(stopbandSearchEnd) - fineDecades) * coarseStepsPerDecade);
    for (int i = 1; i <= coarse; ++i) w.push_back(stopbandSearchFineEnd * std::pow(Real(10), Real(i) / coarseStepsPerDecade));
    return w;
}

/// Where loss − level changes sign between lo (below) and hi, by bisection to the last bit.
template <class Loss>
Real crossing(const Loss& loss, Real level, Real lo, Real hi) {
    for (int i = 0; i < 200; ++i) {
        const Real middle = std::sqrt(lo) * std::sqrt(hi);
        if (middle <= lo || middle >= hi) break;
        (loss(middle) < level ? lo : hi) = middle;
    }
    return std::sqrt(lo) * std::sqrt(hi);
}

}  // namespace

Real characteristicLoss(const TableItem& item, const ItemCharacteristic& k, Real wp, Real w) {
    const std::optional<Real> y = k.value(w * wp);
    return y ? lossOfK(item.epsilon, *y) : std::numeric_limits<Real>::infinity();
}

std::optional<Real> stopbandEdge(const TableItem& item) {
    const ItemCharacteristic k(item);
    const std::optional<Real> wp = k.passbandEdge();
    if (!wp) return std::nullopt;
    const auto loss = [&](Real w) { return characteristicLoss(item, k, *wp, w); };
    const std::vector<Real> w = searchGrid();
    std::vector<Real> a(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) a[i] = loss(w[i]);
    // The last frequency clearly below Amin: the stopband begins after it.
    std::size_t below = w.size();
    for (std::size_t i = w.size(); i-- > 0;) {
        if (a[i] < item.amin - certificateWarningDb) {
            below = i;
            break;
        }
    }
    if (below == w.size() || below + 1 == w.size()) return std::nullopt;
    // Amin itself is reached at or after the next point (a dip within the
    // tolerance may come first); where it is not, the tolerance's edge stands.
    for (std::size_t i = below + 1; i < w.size(); ++i) {
        if (a[i] >= item.amin) return crossing(loss, item.amin, w[below], w[i]);
    }
    return crossing(loss, item.amin - certificateWarningDb, w[below], w[below + 1]);
}

}  // namespace tabelor
