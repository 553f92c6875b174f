#include "common/approx/anchored_interpolation.h"

#include <algorithm>
#include <cmath>

namespace approx {

namespace {

/// c_k = v_k/Π_{m≠k} (t_k − t_m).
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

std::optional<AnchoredInterpolant> anchoredInterpolant(const std::vector<AnchoredPoint>& t, const std::vector<Real>& v) {
    AnchoredInterpolant p;
    const std::vector<Real> c = barycentricTerms(t, v);
    Real largest = 0;
    for (Real ck : c) {
        p.leadingCoefficient += ck;
        largest = std::max(largest, std::fabs(ck));
    }
    // A node of value 0 is a zero of P; the others carry the secular function.
    // Over ascending nodes the weights alternate, so alternating values give
    // terms of one sign; the secular function then uses their magnitudes.
    std::vector<AnchoredPoint> nodes;
    std::vector<Real> weights;
    bool positive = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (c[k] == 0) {
            p.zeros.push_back(t[k]);
            continue;
        }
        if (nodes.empty()) positive = c[k] > 0;
        if ((c[k] > 0) != positive) return std::nullopt;
        nodes.push_back(t[k]);
        weights.push_back(std::fabs(c[k]) / largest);
    }
    if (nodes.empty()) return std::nullopt;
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
        const AnchoredPoint middle = AnchoredPoint::on(nodes[k].anchor, nodes[k].value() + difference(nodes[k + 1], nodes[k]) / 2);
        const auto zero = anchoredRoot(secular, nodes[k], nodes[k + 1], middle, true);
        if (!zero) return std::nullopt;
        p.zeros.push_back(*zero);
    }
    std::sort(p.zeros.begin(), p.zeros.end(),
              [](const AnchoredPoint& x, const AnchoredPoint& y) { return difference(x, y) < 0; });
    return p;
}

}  // namespace approx
