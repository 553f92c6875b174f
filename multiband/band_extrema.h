#pragma once
// Where the extrema of one band of X/Y lie, in frequency order: the rule that
// the coefficient form's band step (from the roots of its extremum
// polynomial), the product form's (from its brackets) and the design check
// (from the stationary points found again on the wide real) all follow:
//   - the fixed first one: the lower edge of a later band, or w = 0 for the
//     first band when X and Y have no zeros at the origin;
//   - the stationary points of X/Y strictly inside the band;
//   - the fixed last one: the upper edge, for every band but the last (which
//     reaches w = ∞).
// And when a band's extrema have settled.

#include "common/approx/settle_check.h"
#include "multiband/state.h"

#include <optional>
#include <vector>

namespace multiband {

struct BandFrame {
    std::optional<Real> first;  ///< the fixed first extremum
    Real lo = 0, hi = 0;        ///< the open interval of the stationary ones (hi 1E30 for the last band)
    std::optional<Real> last;   ///< the fixed last extremum
};

BandFrame bandFrame(const MultibandState& state, int a);

/// The band's extrema in frequency order, each given to take, from stationary
/// points of X/Y in ascending order (those outside the band, and 0 for a root
/// that is none, left out).
template <class T, class Range, class Take>
void forEachBandExtremum(const BandFrame& frame, const Range& stationary, Take&& take) {
    if (frame.first) take(T(*frame.first));
    for (const T& s : stationary) {
        if (s > frame.lo && s < frame.hi) take(s);
    }
    if (frame.last) take(T(*frame.last));
}

/// The same, as a list.
template <class T>
std::vector<T> bandExtrema(const BandFrame& frame, const std::vector<T>& stationary) {
    std::vector<T> w;
    forEachBandExtremum<T>(frame, stationary, [&w](const T& x) { w.push_back(x); });
    return w;
}

/// The settle test of a band step: every extremum frequency moved by at most
/// the optimization tolerance; its progress line "Erro na freqüência k".
approx::SettleTest bandSettleTest(const MultibandState& state);

}  // namespace multiband
