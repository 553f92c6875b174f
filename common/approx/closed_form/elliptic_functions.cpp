#include "common/approx/closed_form/elliptic_functions.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace approx {

namespace {

constexpr Real pi = std::numbers::pi_v<Real>;

/// Above this nome the complementary nome converges faster (they meet at e^−π).
constexpr Real logNomeSwitch = -pi;

// The mean converges quadratically: enough steps for moduli down to 1E-4900 (about 14) and more.
constexpr int largestMeanSteps = 64;

/// Where two means agree closely enough (see arithmeticGeometricMean).
bool meansAgree(Real a, Real b) { return !(std::fabs(a - b) > a * 1e-19L); }
bool meansAgree(const numeric::PairReal& a, const numeric::PairReal& b) {
    return !(fabs(a - b).high() > 1e-20L * a.high());
}

/// ln k for a nome with ln q ≤ −π: k = 4·sqrt(q)·Π ((1 + q^2m)/(1 + q^(2m−1)))⁴.
Real logModulusOfSmallNome(Real logQ) {
    Real sum = 0;
    for (int m = 1; m < 40; ++m) {
        const Real even = std::exp(2 * m * logQ), odd = std::exp((2 * m - 1) * logQ);
        if (odd < 1e-21L) break;
        sum += std::log1p(even) - std::log1p(odd);
    }
    return std::log(Real(4)) + logQ / 2 + 4 * sum;
}

/// sqrt(1 − x²) without losing the digits of a small 1 − x.
Real complementOf(Real x) { return std::sqrt((1 - x) * (1 + x)); }

}  // namespace

template <class T>
T arithmeticGeometricMean(T a, T b) {
    using std::sqrt;
    for (int step = 0; step < largestMeanSteps && !meansAgree(a, b); ++step) {
        const T mean = (a + b) * T(0.5L);
        b = sqrt(a * b);
        a = mean;
    }
    return (a + b) * T(0.5L);
}

template Real arithmeticGeometricMean(Real, Real);
template numeric::PairReal arithmeticGeometricMean(numeric::PairReal, numeric::PairReal);

numeric::PairReal pairPi() {
    // The 80-bit π and what it leaves of π.
    return numeric::PairReal(pi) + numeric::PairReal(-5.016557612668332023557327e-20L);
}

EllipticModulus EllipticModulus::ofRatioExcess(Real excess) {
    const Real ratio = 1 + excess;
    return {1 / ratio, std::sqrt(excess / ratio * ((2 + excess) / ratio))};
}

EllipticModulus EllipticModulus::ofLogNome(Real logQ) {
    if (logQ <= logNomeSwitch) {
        const Real k = std::exp(logModulusOfSmallNome(logQ));
        return {k, complementOf(k)};
    }
    // Jacobi's imaginary transformation: the complementary nome q' has ln q' = π²/ln q.
    const Real kc = std::exp(logModulusOfSmallNome(pi * pi / logQ));
    return {complementOf(kc), kc};
}

Real completeEllipticK(const EllipticModulus& m) { return pi / (2 * arithmeticGeometricMean<Real>(1, m.complement)); }

Real logNome(const EllipticModulus& m) {
    return -pi * completeEllipticK(m.complementary()) / completeEllipticK(m);
}

Real logModulusOfLogNome(Real logQ) {
    if (logQ <= logNomeSwitch) return logModulusOfSmallNome(logQ);
    const Real kc = std::exp(logModulusOfSmallNome(pi * pi / logQ));
    return std::log1p(-kc * kc) / 2;
}

SnCn jacobiSnCn(Real u, const EllipticModulus& m) {
    std::vector<Real> a{1}, c{m.k};
    Real b = m.complement;
    while (a.size() < 64 && std::fabs(c.back()) > 1e-21L) {
        const Real an = a.back();
        a.push_back((an + b) / 2);
        c.push_back((an - b) / 2);
        b = std::sqrt(an * b);
    }
    const std::size_t n = a.size() - 1;
    Real phi = std::ldexp(a[n] * u, static_cast<int>(n));
    for (std::size_t i = n; i >= 1; --i) phi = (phi + std::asin(c[i] * std::sin(phi) / a[i])) / 2;
    return {std::sin(phi), std::cos(phi)};
}

}  // namespace approx
