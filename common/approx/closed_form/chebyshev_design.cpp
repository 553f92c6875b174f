/*
 * Computes the three designs that need no elliptic functions, each point together with its
 * complement to 1. Both Chebyshev forms turn α into an exponent c and share chebyshevPoints, which
 * fills the X side for one and the Y side for the other. Butterworth has only a passband edge,
 * taken straight from a logarithm.
 */
#include "common/approx/closed_form/chebyshev_design.h"

#include "common/approx/closed_form/quarter_wave.h"

#include <cmath>

namespace approx {

namespace {

// α must exceed 1 so that acosh gives c > 0, and the upper bound keeps the α² of the inverse form
// finite. A NaN fails the comparisons and is refused too.
bool chebyshevAlpha(int n, Real alpha) { return n >= 1 && alpha > 1 && alpha <= largestClosedFormAlpha; }

/// c = acosh(α)/n: T_n(cosh(c·n)) = α.
Real chebyshevExponent(int n, Real alpha) { return std::acosh(alpha) / n; }

/// u = w0² = 1/cosh²(c) with 1 − u = tanh²(c).
AnchoredPoint chebyshevEdge(Real c) {
    const Real scale = 1 / std::cosh(c), tanhC = std::tanh(c);
    return unitPoint(scale * scale, tanhC * tanhC);
}

/// The zeros (odd multiples of π/2n) or extrema (even multiples) of
/// T_n(w/w0) in 0 ≤ w < w0, in u, ascending.
std::vector<AnchoredPoint> chebyshevPoints(const QuarterWave& wave, int n, Real c, bool extrema) {
    const AnchoredPoint edge = chebyshevEdge(c);
    const Real w0Squared = edge.value(), tanhSquared = complement(edge);
    std::vector<AnchoredPoint> points;
    // The angle's multiple of π/2n, from the one nearest π/2 (u nearest 0) down.
    for (int i = n / 2; i >= 1; --i) {
        // For n = 5 the zeros take r = 3, 1 and the extrema r = 4, 2; the zero at r = 5 lies at
        // the origin and is not listed. For n = 4 the first extremum has r = 4, an angle of π/2,
        // hence u = 0.
        const long r = extrema ? 2 * i : 2 * i - 1;
        const Real cosine = wave.cosine(r), sine = wave.sine(r);
        points.push_back(unitPoint(w0Squared * cosine * cosine, tanhSquared + w0Squared * sine * sine));
    }
    return points;
}

}  // namespace

std::optional<ClosedFormDesign> chebyshevDesign(int n, Real alpha) {
    if (!chebyshevAlpha(n, alpha)) return std::nullopt;
    ClosedFormDesign design;
    design.family = ClosedFormFamily::chebyshev;
    const Real c = chebyshevExponent(n, alpha);
    const QuarterWave wave(n);
    design.xZeros = chebyshevPoints(wave, n, c, false);
    design.xExtrema = chebyshevPoints(wave, n, c, true);
    design.passbandEdge = chebyshevEdge(c);
    return design;
}

std::optional<ClosedFormDesign> inverseChebyshevDesign(int n, Real alpha) {
    if (!chebyshevAlpha(n, alpha)) return std::nullopt;
    ClosedFormDesign design;
    design.family = ClosedFormFamily::inverseChebyshev;
    const Real c = chebyshevExponent(n, alpha), c2 = chebyshevExponent(n, alpha * alpha);
    const QuarterWave wave(n);
    design.yZeros = chebyshevPoints(wave, n, c, false);
    design.yExtrema = chebyshevPoints(wave, n, c, true);
    const Real coshC = std::cosh(c), coshC2 = std::cosh(c2);
    const Real ratio = coshC / coshC2;
    // cosh²(c2) − cosh²(c) equals sinh(c2 + c)·sinh(c2 − c), which avoids subtracting two nearly
    // equal squares when the edge is close to 1.
    design.passbandEdge = unitPoint(ratio * ratio, std::sinh(c2 + c) * std::sinh(c2 - c) / (coshC2 * coshC2));
    return design;
}

std::optional<ClosedFormDesign> butterworthDesign(int n, Real alpha) {
    if (n < 1 || !std::isfinite(alpha) || !(alpha > 0)) return std::nullopt;
    ClosedFormDesign design;
    design.family = ClosedFormFamily::butterworth;
    // Solves α·wⁿ = 1 for u = w²: α = 4 and n = 2 give u = 1/4, so w = 1/2. expm1 keeps the
    // complement accurate when the exponent is near 0, and α below 1 puts the edge above u = 1.
    const Real exponent = -2 * std::log(alpha) / n;
    design.passbandEdge = unitPoint(std::exp(exponent), -std::expm1(exponent));
    return design;
}

}  // namespace approx
