#include "tabelor/approx/stopband_edge.h"

#include "tabelor/approx/certificate.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tabelor {

namespace {

constexpr int fineSteps = 2000;
constexpr int coarseStepsPerDecade = 20;

/// Ascending frequencies from the passband edge (1) to the end of the search,
/// the same for every item: taken once. The powers are the library's, as the
/// search took them for each item; the exponents are hidden from the
/// compiler, which would fold constants into correctly rounded powers.
const std::vector<Real>& searchGrid() {
    static const std::vector<Real> grid = [] {
        std::vector<Real> w;
        const Real fineDecades = std::log10(stopbandSearchFineEnd);
        for (int i = 0; i <= fineSteps; ++i) {
            Real exponent = fineDecades * i / fineSteps;
            asm volatile("" : "+m"(exponent));
            w.push_back(std::pow(Real(10), exponent));
        }
        const int coarse = static_cast<int>((std::log10(stopbandSearchEnd) - fineDecades) * coarseStepsPerDecade);
        for (int i = 1; i <= coarse; ++i) {
            Real exponent = Real(i) / coarseStepsPerDecade;
            asm volatile("" : "+m"(exponent));
            w.push_back(stopbandSearchFineEnd * std::pow(Real(10), exponent));
        }
        return w;
    }();
    return grid;
}

/// Whether the loss at a frequency is below a level, told from |ε·y| against
/// the |K| of that level where the two are clearly apart, from the loss itself
/// (as lossOfK takes it) where they are within rounding of each other.
class LossBelow {
public:
    LossBelow(const TableItem& item, const ItemCharacteristic& k, Real wp, Real level)
        : item_(item), k_(k), wp_(wp), level_(level) {
        // |K| at the level; none where the level is beyond what the reals square.
        if (level > 0 && level < 20000) threshold_ = std::sqrt(std::pow(Real(10), level / 10) - 1);
    }

    bool operator()(Real w) const {
        const std::optional<Real> y = k_.value(w * wp_);
        if (!y) return false;  // a transmission zero: the loss is infinite
        constexpr Real margin = 1e-12L;
        const bool moderate = threshold_ > 0 && std::isfinite(*y) && std::fabs(*y) < 1e1000L &&
                              std::isfinite(item_.epsilon) && item_.epsilon > 0 && item_.epsilon < 1e1000L;
        if (moderate) {
            const Real magnitude = std::fabs(item_.epsilon * *y);
            if (magnitude < threshold_ * (1 - margin)) return true;
            if (magnitude > threshold_ * (1 + margin)) return false;
        }
        return lossOfK(item_.epsilon, *y) < level_;
    }

private:
    const TableItem& item_;
    const ItemCharacteristic& k_;
    Real wp_, level_, threshold_ = 0;
};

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
    const std::vector<Real>& w = searchGrid();
    // The last frequency clearly below Amin: the stopband begins after it.
    const LossBelow clearlyBelow(item, k, *wp, item.amin - certificateWarningDb);
    std::size_t below = w.size();
    for (std::size_t i = w.size(); i-- > 0;) {
        if (clearlyBelow(w[i])) {
            below = i;
            break;
        }
    }
    if (below == w.size() || below + 1 == w.size()) return std::nullopt;
    // Amin itself is reached at or after the next point (a dip within the
    // tolerance may come first); where it is not, the tolerance's edge stands.
    for (std::size_t i = below + 1; i < w.size(); ++i) {
        if (loss(w[i]) >= item.amin) return crossing(loss, item.amin, w[below], w[i]);
    }
    return crossing(loss, item.amin - certificateWarningDb, w[below], w[below + 1]);
}

}  // namespace tabelor
