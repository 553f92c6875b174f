#include "tabelor/approx/precise_poles.h"

#include "common/console/console.h"
#include "tabelor/approx/poles_and_e.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tabelor {

namespace {

using approx::PreciseReal;
using P = PreciseReal;
using C80 = std::complex<Real>;

// Aberth–Ehrlich converges from a circle in a few dozen sweeps; these bound it.
constexpr int aberthSweeps = 500;
constexpr Real aberthSettled = 1e-17L;
// Newton's polish from 80-bit estimates: each step doubles the digits.
constexpr int polishSteps = 12;

/// G(z)/G′(z) at z from the zeros of F and P: G = (−1)^px·z^px·Π (z + f)² + c²·Π (z + p)².
C80 newtonCorrection(const approx::PreciseCharacteristic& k, const std::vector<Real>& f, const std::vector<Real>& p,
                     Real c2, C80 z) {
    C80 t1 = (k.originZeros % 2 != 0) ? C80(-1) : C80(1);
    C80 d1 = C80(k.originZeros) / z;
    for (int i = 0; i < k.originZeros; ++i) t1 *= z;
    for (Real fi : f) {
        t1 *= (z + fi) * (z + fi);
        d1 += C80(2) / (z + fi);
    }
    C80 t2 = c2;
    C80 d2 = 0;
    for (Real pj : p) {
        t2 *= (z + pj) * (z + pj);
        d2 += C80(2) / (z + pj);
    }
    return (t1 + t2) / (t1 * d1 + t2 * d2);
}

/// The n roots of G in 80 bits, all together.
std::optional<std::vector<C80>> estimatedRoots(const approx::PreciseCharacteristic& k, const BasicPolynomial<P>& g) {
    const int n = g.degree;
    std::vector<Real> f, p;
    for (const P& x : k.fRoots) f.push_back(static_cast<Real>(x));
    for (const P& x : k.pRoots) p.push_back(static_cast<Real>(x));
    const Real c2 = static_cast<Real>(k.pConstant * k.pConstant);
    // A circle of the roots' geometric mean modulus, turned off the axes.
    using boost::multiprecision::abs;
    const Real radius = std::pow(static_cast<Real>(abs(g.a[0] / g.a[n])), Real(1) / n);
    std::vector<C80> z(n);
    for (int j = 0; j < n; ++j) z[j] = std::polar(radius, (2 * std::numbers::pi_v<Real> * j + 0.7L) / n);
    FloatingPointTrapsSuspended quiet;
    for (int sweep = 0; sweep < aberthSweeps; ++sweep) {
        Real largest = 0;
        for (int j = 0; j < n; ++j) {
            const C80 w = newtonCorrection(k, f, p, c2, z[j]);
            C80 sum = 0;
            for (int m = 0; m < n; ++m) {
                if (m != j) sum += C80(1) / (z[j] - z[m]);
            }
            const C80 step = w / (C80(1) - w * sum);
            if (!std::isfinite(step.real()) || !std::isfinite(step.imag())) continue;
            z[j] -= step;
            largest = std::max(largest, std::abs(step) / std::max(std::abs(z[j]), Real(1e-300L)));
        }
        if (largest < aberthSettled) return z;
    }
    return std::nullopt;
}

/// Newton on the wide coefficients of G from an 80-bit estimate.
std::optional<PreciseComplex> polished(const BasicPolynomial<P>& g, C80 estimate) {
    using boost::multiprecision::abs;
    PreciseComplex z(estimate.real(), estimate.imag());
    const P settled = P("1e-95");
    for (int step = 0; step < polishSteps; ++step) {
        PreciseComplex value = g.a[g.degree], derivative(0);
        for (int i = g.degree - 1; i >= 0; --i) {
            derivative = derivative * z + value;
            value = value * z + g.a[i];
        }
        if (derivative == PreciseComplex(0)) return std::nullopt;
        const PreciseComplex correction = value / derivative;
        z -= correction;
        const P size = abs(z.real()) + abs(z.imag());
        if (abs(correction.real()) + abs(correction.imag()) <= settled * size) return z;
    }
    return z;
}

/// The left-half-plane square root of z = s², as the described computation takes it.
PreciseComplex leftHalfPlaneRoot(const PreciseComplex& z) {
    using boost::multiprecision::atan2;
    using boost::multiprecision::cos;
    using boost::multiprecision::sin;
    using boost::multiprecision::sqrt;
    const P r = sqrt(sqrt(z.real() * z.real() + z.imag() * z.imag()));
    const P theta = atan2(z.imag(), z.real()) / 2;
    return PreciseComplex(-r * cos(theta), r * sin(theta));
}

template <class Less>
void bubbleSort(std::vector<PreciseComplex>& v, Less outOfOrder) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            if (outOfOrder(v[i], v[i + 1])) {
                std::swap(v[i], v[i + 1]);
                exchanged = true;
            }
        }
    }
}

}  // namespace

std::optional<PrecisePoles> precisePolesAndE(const approx::PreciseCharacteristic& k) {
    using boost::multiprecision::sqrt;
    const BasicPolynomial<P> f = approx::precisePolynomialF(k);
    const BasicPolynomial<P> p = approx::precisePolynomialP(k);
    BasicPolynomial<P> ff = squaredMagnitude(f), pp = squaredMagnitude(p);
    BasicPolynomial<P> g;
    g.degree = std::max(ff.degree, pp.degree);
    g.cte = 1;
    for (int i = 0; i <= g.degree; ++i) {
        const P a = i <= ff.degree ? P(ff.cte * ff.a[i]) : P(0);
        const P b = i <= pp.degree ? P(pp.cte * pp.a[i]) : P(0);
        g.a[i] = a + b;
    }
    const int n = g.degree;
    const auto estimates = estimatedRoots(k, g);
    if (!estimates) return std::nullopt;
    std::vector<PreciseComplex> z;
    for (const C80& e : *estimates) {
        const auto root = polished(g, e);
        if (!root) return std::nullopt;
        z.push_back(*root);
    }
    // The order of the described computation: ascending real part of s², then
    // the poles by descending imaginary part.
    bubbleSort(z, [](const PreciseComplex& a, const PreciseComplex& b) { return a.real() > b.real(); });
    std::vector<PreciseComplex> poles;
    for (const PreciseComplex& y : z) poles.push_back(leftHalfPlaneRoot(y));
    PrecisePoles result;
    for (int i = 1; i <= n; ++i) {
        result.re[i] = poles[i - 1].real();
        result.im[i] = poles[i - 1].imag();
    }
    const P scale = f.degree == p.degree ? P(sqrt(f.cte * f.cte + p.cte * p.cte)) : f.cte;
    BasicPolynomial<P> imag;
    productOfRootFactors(n, result.re, result.im, scale, result.e, imag);
    bubbleSort(poles, [](const PreciseComplex& a, const PreciseComplex& b) { return a.imag() < b.imag(); });
    for (int i = 1; i <= n; ++i) {
        result.re[i] = poles[i - 1].real();
        result.im[i] = poles[i - 1].imag();
    }
    return result;
}

}  // namespace tabelor
