/*
 * Builds an elliptic design by picking alternate entries from one list of samples and moving them
 * with a Möbius map. cauerDesign goes from the zero counts to the period ratio, then to the
 * samples, and gives up at the first step that yields nothing. Both sides read the same samples
 * and differ only in their starting index and map.
 */
#include "common/approx/closed_form/cauer_design.h"

#include "common/approx/closed_form/degree_equation.h"
#include "common/approx/closed_form/elliptic_samples.h"

namespace approx {

namespace {

/// The Möbius maps of the even-order cases, by what they do to the first
/// zero t_1 and the first pole 1/t_1 of the even elliptic function.
enum class EndMap { none, zeroToOrigin, poleToInfinity, both };

// The counts are seen from the side being mapped, so for (px, py) = (2, 0) X gets zeroToOrigin,
// while Y, called with the counts swapped, gets poleToInfinity.
EndMap sideMap(int ownZeros, int otherZeros) {
    if (ownZeros == 2) return otherZeros == 2 ? EndMap::both : EndMap::zeroToOrigin;
    return otherZeros == 2 ? EndMap::poleToInfinity : EndMap::none;
}

/// The image u of a sample p = (t, 1 − t); first = (t_1, 1 − t_1). The
/// denominator 1 − t_1·t is summed as (1 − t_1) + t_1·(1 − t).
AnchoredPoint mapped(EndMap map, const AnchoredPoint& p, const AnchoredPoint& first) {
    const Real t = p.value(), c = complement(p), t1 = first.value(), c1 = complement(first);
    switch (map) {
        case EndMap::none: return p;
        case EndMap::zeroToOrigin: return unitPoint(difference(p, first) / c1, c / c1);
        case EndMap::poleToInfinity: {
            const Real d = c1 + t1 * c;
            return unitPoint(c1 * t / d, c / d);
        }
        case EndMap::both: {
            const Real d = c1 + t1 * c;
            // 1 − u factors into (1 − t)(1 + t_1)/d, so nothing cancels near 1. For t_1 = 0.2 and
            // t = 0.6, d is 0.88, u is 0.4/0.88 and the complement 0.48/0.88, which sum to 1.
            return unitPoint(difference(p, first) / d, c * (1 + t1) / d);
        }
    }
    return p;
}

// Steps by 2 because zeros and extrema alternate in the samples; to is inclusive, and samples[1]
// is the t_1 that fixes the map.
std::vector<AnchoredPoint> mappedRange(const std::vector<AnchoredPoint>& samples, int from, int to, EndMap map) {
    std::vector<AnchoredPoint> points;
    for (int j = from; j <= to; j += 2) points.push_back(mapped(map, samples[static_cast<std::size_t>(j)], samples[1]));
    return points;
}

bool cauerZeroCounts(int n, int px, int py) {
    if (n % 2 != 0) return n >= 3 && px == 1 && py == 1;
    return n >= 2 && (px == 0 || px == 2) && (py == 0 || py == 2);
}

}  // namespace

std::optional<ClosedFormDesign> cauerDesign(int n, int px, int py, Real alpha, ClosedFormPrecision precision) {
    if (!cauerZeroCounts(n, px, py)) return std::nullopt;
    const auto ratio = ellipticPeriodRatio(n, alpha);
    if (!ratio) return std::nullopt;
    const auto samples = precision == ClosedFormPrecision::wide ? preciseEllipticSamples(n, *ratio)
                                                                 : ellipticSamples(n, *ratio);
    if (!samples) return std::nullopt;
    const EndMap xMap = n % 2 != 0 ? EndMap::none : sideMap(px, py);
    const EndMap yMap = n % 2 != 0 ? EndMap::none : sideMap(py, px);
    ClosedFormDesign design;
    design.family = ClosedFormFamily::cauer;
    // For n = 6, px = 2 takes zeros from j = 3, 5 and extrema from j = 2, 4: sample 1 is left out
    // because the map sends it to the origin. With px = 0 the zeros are j = 1, 3, 5 and the
    // extrema j = 0, 2, 4.
    design.xZeros = mappedRange(*samples, px + 1, n - 1, xMap);
    design.yZeros = mappedRange(*samples, py + 1, n - 1, yMap);
    design.xExtrema = mappedRange(*samples, px, n - 2, xMap);
    design.yExtrema = mappedRange(*samples, py, n - 2, yMap);
    design.passbandEdge = mapped(xMap, samples->back(), (*samples)[1]);
    return design;
}

}  // namespace approx
