#include "common/approx/product/interpolant.h"

#include "common/approx/product/anchored_root.h"

#include <algorithm>
#include <cmath>

namespace approx {

namespace {

/// Whether each node lies above the one before: two that coincide would make
/// a product of differences 0 and their terms 0/0 or v/0.
bool strictlyAscending(const std::vector<AnchoredPoint>& t) {
    for (std::size_t k = 1; k < t.size(); ++k) {
        if (!(difference(t[k], t[k - 1]) > 0)) return false;
    }
    return true;
}

/// c_k = v_k/Π_{m≠k} (t_k − t_m). With at most 21 nodes at least 1E-11 apart
/// (or on one anchor, where their offsets keep them apart) the products stay
/// far inside the 80-bit range.
std::vector<Real> barycentricTerms(const std::vector<AnchoredPoint>& t, const std::vector<Real>& v) {
    std::vector<Real> c(t.size());
    for (std::size_t k = 0; k < t.size(); ++k) {
        Real product = 1;
        for (std::size_t m = 0; m < t.size(); ++m) {
            if (m != k) product *= difference(t[k], t[m]);
        }
        c[k] = v[k] / product;
    }
    return c;
}

}  // namespace

Interpolant interpolant(const std::vector<AnchoredPoint>& t, const std::vector<Real>& v,
                        const std::vector<AnchoredPoint>& previous) {
    Interpolant p;
    const auto fail = [&p](const char* why) {
        p.failure = why;
        return p;
    };
    for (Real vk : v) {
        if (!std::isfinite(vk)) return fail(valuesOutOfRangeReason);
    }
    if (!strictlyAscending(t)) return fail(mergedExtremaReason);
    const std::vector<Real> c = barycentricTerms(t, v);
    Real largest = 0;
    for (Real ck : c) {
        p.leadingCoefficient += ck;
        largest = std::max(largest, std::fabs(ck));
    }
    // A node of value 0 is a zero of P; the others carry the secular function,
    // on the magnitudes of their terms scaled to at most 1.
    std::vector<AnchoredPoint> nodes;
    std::vector<Real> weights;
    bool positive = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (c[k] == 0) {
            p.zeros.push_back(t[k]);
            continue;
        }
        if (nodes.empty()) positive = c[k] > 0;
        if ((c[k] > 0) != positive) return fail(targetsNotAlternatingReason);
        nodes.push_back(t[k]);
        weights.push_back(std::fabs(c[k]) / largest);
    }
    if (nodes.empty()) return fail(targetsNotAlternatingReason);
    const AnchoredFunction secular = [&](const AnchoredPoint& u) {
        numeric::FunctionValue s;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const Real r = 1 / difference(u, nodes[k]);
            s.f += weights[k] * r;
            s.derivative -= weights[k] * r * r;
        }
        return s;
    };
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
        const AnchoredPoint& lo = nodes[k];
        const AnchoredPoint& hi = nodes[k + 1];
        const AnchoredPoint start = k < previous.size() ? previous[k] : AnchoredPoint{lo.anchor, lo.offset + difference(hi, lo) / 2};
        const auto zero = anchoredRoot(secular, lo, hi, start, true);
        if (!zero) return fail(targetsNotAlternatingReason);
        p.zeros.push_back(*zero);
    }
    std::sort(p.zeros.begin(), p.zeros.end(), before);
    if (!std::isfinite(p.leadingCoefficient) || p.leadingCoefficient == 0) return fail(valuesOutOfRangeReason);
    return p;
}

}  // namespace approx
