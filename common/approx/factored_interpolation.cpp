/*
 * Finds the zeros of an interpolating polynomial from its nodes and values alone. The values
 * become weights, nodes whose weight is 0 are taken as zeros directly, and each gap between the
 * remaining neighbours is searched for one more. With h + 1 nodes, z of them zeros, the h − z gaps
 * bring the total to h.
 */
#include "common/approx/factored_interpolation.h"

#include "common/approx/unit_root.h"

#include <algorithm>
#include <cmath>

namespace approx {

namespace {

/// c_k = v_k/Π_{m≠k} (t_k − t_m), scaled so that the largest has magnitude 1.
/// With at most 21 nodes at least 1E-11 apart the products stay far inside
/// the 80-bit range.
std::vector<Real> barycentricCoefficients(const std::vector<UnitPoint>& t, const std::vector<Real>& v) {
    std::vector<Real> c(t.size());
    Real largest = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        Real product = 1;
        for (std::size_t m = 0; m < t.size(); ++m) {
            if (m != k) product *= difference(t[k], t[m]);
        }
        c[k] = v[k] / product;
        largest = std::max(largest, std::fabs(c[k]));
    }
    // A common factor moves no zero of the sum. Nodes 0, 0.5, 1 with values 1, −1, 1 give 2, 4, 2,
    // scaled to 0.5, 1, 0.5.
    for (Real& ck : c) ck /= largest;
    return c;
}

}  // namespace

std::optional<std::vector<UnitPoint>> interpolantZeros(const std::vector<UnitPoint>& t, const std::vector<Real>& v) {
    std::vector<Real> c = barycentricCoefficients(t, v);
    std::vector<UnitPoint> nodes;
    std::vector<Real> weights;
    std::vector<UnitPoint> zeros;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (c[k] == 0) {
            zeros.push_back(t[k]);
        } else {
            nodes.push_back(t[k]);
            weights.push_back(c[k]);
        }
    }
    if (nodes.empty()) return std::nullopt;
    const bool positive = weights.front() > 0;
    for (Real& w : weights) {
        if ((w > 0) != positive) return std::nullopt;
        // Negating every weight keeps the zeros and makes the sum fall from +∞ to −∞ across each
        // gap.
        if (!positive) w = -w;
    }
    const auto secular = [&](const UnitPoint& u) {
        numeric::FunctionValue s;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const Real r = 1 / difference(u, nodes[k]);
            s.f += weights[k] * r;
            s.derivative -= weights[k] * r * r;
        }
        return s;
    };
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
        const UnitPoint& lo = nodes[k];
        const UnitPoint& hi = nodes[k + 1];
        const Real middle = lo.value + (hi.value - lo.value) / 2;
        const auto zero = unitRoot(secular, lo, hi, middle);
        if (!zero) return std::nullopt;
        zeros.push_back(*zero);
    }
    // Zeros taken from nodes were pushed before the searched ones, so the list may not be
    // ascending yet.
    std::sort(zeros.begin(), zeros.end(), [](const UnitPoint& x, const UnitPoint& y) { return difference(x, y) < 0; });
    return zeros;
}

}  // namespace approx
