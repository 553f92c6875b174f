#pragma once
// Test support for the table computation: items built from a specification,
// closed-form Butterworth and Chebyshev data, and independent evaluations of a
// computed item (the ladder as a circuit, the lattice arms as continued fractions).

#include "tabelor/model/table.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace tabelor::testing {

using C = std::complex<long double>;
constexpr long double pi = std::numbers::pi_v<long double>;

/// A specified item as the filter specification dialog leaves it: starting polynomials,
/// default targets (alternating ±1 ending in −1) and frequencies at 1.
inline TableItem specifiedItem(int n, int originZeros, int infinityZeros, Real amax, Real amin) {
    TableItem item;
    item.order = static_cast<std::int16_t>(n);
    item.originZeros = static_cast<std::int16_t>(originZeros);
    item.infinityZeros = static_cast<std::int16_t>(infinityZeros);
    item.amax = amax;
    item.amin = amin;
    deriveEpsilonAlpha(item);
    item.polyX = initialPolynomial(n, originZeros);
    item.polyY = initialPolynomial(n, infinityZeros);
    initialExtremumValues(n, originZeros, item.xExtremumValue);
    initialExtremumValues(n, infinityZeros, item.yExtremumValue);
    resetExtremumFreqs(n, originZeros, item.xExtremumFreq);
    resetExtremumFreqs(n, infinityZeros, item.yExtremumFreq);
    return item;
}

/// cte·Σ a[i]·z^i in complex arithmetic.
inline C evalAt(const Polynomial& p, C z) {
    C value = 0;
    for (int i = p.degree; i >= 0; --i) value = value * z + p.a[i];
    return value * p.cte;
}

inline Real evalReal(const Polynomial& p, Real x) {
    Real value = 0;
    for (int i = p.degree; i >= 0; --i) value = value * x + p.a[i];
    return value * p.cte;
}

/// p(x) with its coefficients reversed over its stated degree (Pr(x) = x^n·P(1/x)).
inline Real evalReversed(const Polynomial& p, Real x) {
    Real value = 0;
    for (int i = 0; i <= p.degree; ++i) value = value * x + p.a[i];
    return value * p.cte;
}

/// Butterworth poles −sin θk + j·cos θk, θk = (2k − 1)π/2n.
inline std::vector<C> butterworthPoles(int n) {
    std::vector<C> poles;
    for (int k = 1; k <= n; ++k) {
        const long double theta = (2 * k - 1) * pi / (2 * n);
        poles.emplace_back(-std::sin(theta), std::cos(theta));
    }
    return poles;
}

/// Chebyshev poles −sinh a·sin θk + j·cosh a·cos θk, a = asinh(1/ε)/n.
inline std::vector<C> chebyshevPoles(int n, long double epsilon) {
    const long double a = std::asinh(1 / epsilon) / n;
    std::vector<C> poles;
    for (int k = 1; k <= n; ++k) {
        const long double theta = (2 * k - 1) * pi / (2 * n);
        poles.emplace_back(-std::sinh(a) * std::sin(theta), std::cosh(a) * std::cos(theta));
    }
    return poles;
}

/// The classical Chebyshev ladder values g1..gn (equal terminations for odd n), amax in dB.
inline std::vector<long double> chebyshevLadderValues(int n, long double amax) {
    const long double beta = std::log(1 / std::tanh(amax * std::log(10.0L) / 40));
    const long double gamma = std::sinh(beta / (2 * n));
    std::vector<long double> g(n + 1);
    auto a = [&](int k) { return std::sin((2 * k - 1) * pi / (2 * n)); };
    auto b = [&](int k) { return gamma * gamma + std::pow(std::sin(k * pi / n), 2); };
    g[1] = 2 * a(1) / gamma;
    for (int k = 2; k <= n; ++k) g[k] = 4 * a(k - 1) * a(k) / (b(k - 1) * g[k - 1]);
    return g;
}

/// Monic Π(s − p) as a real Polynomial (cte 1).
inline Polynomial polynomialFromPoles(const std::vector<C>& poles) {
    std::vector<C> c{1};
    for (const C& p : poles) {
        c.push_back(0);
        for (std::size_t k = c.size() - 1; k >= 1; --k) c[k] = c[k - 1] - p * c[k];
        c[0] = -p * c[0];
    }
    Polynomial result;
    result.degree = static_cast<std::int16_t>(poles.size());
    result.cte = 1;
    for (std::size_t k = 0; k < c.size(); ++k) result.a[k] = c[k].real();
    return result;
}

/// Attenuation in dB of the ladder between rg and rl at s = jw, by chain matrices:
/// odd sections are shunt branches (series LC), even sections series arms (parallel LC).
inline long double ladderAttenuation(const TableItem& item, long double w) {
    const C s(0, w);
    C a = 1, b = 0, c = 0, d = 1;
    for (int k = 1; k <= item.order; ++k) {
        const long double cap = item.ladderC[k], ind = item.ladderL[k];
        if (k % 2 != 0) {
            const C y = ind == 0 ? s * cap : 1.0L / (s * ind + 1.0L / (s * cap));
            // [a b; c d]·[1 0; y 1]
            a = a + b * y;
            c = c + d * y;
        } else {
            const C z = cap == 0 ? s * ind : 1.0L / (1.0L / (s * ind) + s * cap);
            // [a b; c d]·[1 z; 0 1]
            b = a * z + b;
            d = c * z + d;
        }
    }
    const long double rg = item.rg, rl = item.rl;
    const C ratio = a + b / rl + rg * c + rg * d / rl;  // Vg/V2
    return 10 * std::log10(std::norm(ratio) * rl / (4 * rg));
}

/// 10·log10(1 + |F(jw)/P(jw)|²).
inline long double characteristicAttenuation(const TableItem& item, long double w) {
    const C k = evalAt(item.polyF, C(0, w)) / evalAt(item.polyP, C(0, w));
    return 10 * std::log10(1 + std::norm(k));
}

/// The immittance of a lattice arm, k1·s + k0 + 1/(k1'·s + k0' + 1/(…)), from its
/// element pairs; an empty arm is an infinite immittance (returned as 0 inverse).
inline C armInverse(const LatticeRealization& arm, C s) {
    C inner = 0;  // 1/(the rest), zero past the last pair
    for (int k = arm.count - 1; k >= 1; k -= 2) {
        const C term = C(arm.element[k].value, arm.element[k].imagValue) * s +
                       C(arm.element[k + 1].value, arm.element[k + 1].imagValue);
        inner = 1.0L / (term + inner);
    }
    return inner;
}

}  // namespace tabelor::testing
