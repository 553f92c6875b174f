#include "multiband/design_check.h"

#include "common/approx/stationary_points.h"

#include <algorithm>

namespace multiband {

namespace {

using numeric::PreciseReal;
using Wide = BasicPolynomial<numeric::PreciseReal>;

/// The extrema of band a as the optimization collects them: its fixed ones
/// and the stationary points strictly inside.
std::vector<numeric::PreciseReal> bandExtrema(const MultibandState& state, int a, const std::vector<numeric::PreciseReal>& stationary) {
    const numeric::PreciseReal lo = lowerEdge(state, a);
    const bool last = a == state.bandCount;
    const numeric::PreciseReal hi = state.band(a).upperEdge;
    std::vector<numeric::PreciseReal> w;
    if (a > 1) {
        w.push_back(lo);
    } else if (state.originZeros == 0 && state.originTransmissionZeros == 0) {
        w.push_back(0);
    }
    for (const numeric::PreciseReal& s : stationary) {
        if (s > lo && (last || s < hi)) w.push_back(s);
    }
    if (!last) w.push_back(hi);
    return w;
}

/// X/Y in a passband, α²·Y/X in a stopband.
numeric::PreciseReal bandFunction(const MultibandState& state, int a, const Wide& x, const Wide& y, const numeric::PreciseReal& w) {
    const numeric::PreciseReal ratio = evaluate(x, w) / evaluate(y, w);
    if (state.band(a).passBand) return ratio;
    const numeric::PreciseReal alpha = state.alpha;
    return alpha * alpha / ratio;
}

std::string bandLine(const char* text, int a) { return std::string(text) + std::to_string(a); }

}  // namespace

DesignCheck checkDesign(const MultibandState& state, const Wide& x, const Wide& y) {
    DesignCheck check;
    const auto stationary = approx::stationaryPoints(x, y);
    if (!stationary) {
        check.failure = "[*] Extremos näo encontrados";
        return check;
    }
    for (int a = 1; a <= state.bandCount; ++a) {
        const Band& band = state.band(a);
        const int r = band.zeroCount() + 1;
        if (r == 1) continue;  // a band without zeros is never optimized
        const std::vector<numeric::PreciseReal> w = bandExtrema(state, a, *stationary);
        if (static_cast<int>(w.size()) != r) {
            if (check.failure.empty())
                check.failure = bandLine(w.size() > std::size_t(r) ? "[*] Extremos demais na banda " : "[*] Extremos a menos na banda ", a);
            continue;
        }
        for (int k = 1; k <= r; ++k) {
            using boost::multiprecision::abs;
            const numeric::PreciseReal target = band.extremumValue[k];
            const numeric::PreciseReal value = bandFunction(state, a, x, y, w[k - 1]);
            const numeric::PreciseReal deviation = target == 0 ? abs(value) : abs(value - target) / abs(target);
            check.worstDeviation = std::max(check.worstDeviation, static_cast<Real>(deviation));
            if (!(deviation <= approx::designTolerance) && check.failure.empty())
                check.failure = bandLine("[*] Alvo näo atingido no extremo ", k) + " da banda " + std::to_string(a);
        }
    }
    check.met = check.failure.empty();
    return check;
}

}  // namespace multiband
