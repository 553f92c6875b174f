#pragma once
// Closed-form references of the classical filters: Butterworth and Chebyshev
// poles, the Chebyshev ladder values, and the polynomial with given poles.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace testing_support {

using C = std::complex<long double>;
constexpr long double pi = std::numbers::pi_v<long double>;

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

}  // namespace testing_support
