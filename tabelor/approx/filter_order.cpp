#include "tabelor/approx/filter_order.h"

#include "common/approx/closed_form/elliptic_functions.h"
#include "common/approx/input_limits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tabelor {

namespace {

using approx::EllipticModulus;
using approx::SnCn;
using approx::completeEllipticK;
using approx::jacobiSnCn;
using approx::logModulusOfLogNome;
using approx::logNome;

constexpr Real pi = std::numbers::pi_v<Real>;
const Real decibelsPerNeper = 10 / std::log(Real(10));  // 10·log10(x) = decibelsPerNeper·ln x

/// A stopband edge as its excess over the passband edge, ws − 1: the edge
/// near 1 where its digits matter keeps them.
using EdgeExcess = Real;

/// ln(10^(a/10) − 1) for a > 0, also where 10^(a/10) would overflow.
Real logExcess(Real a) {
    const Real x = a / decibelsPerNeper;
    return x > 40 ? x + std::log1p(-std::exp(-x)) : std::log(std::expm1(x));
}

/// ln(1 + e^t) in dB: the attenuation 10·log10(1 + |K|²) from t = ln |K|².
Real attenuationOfLogSquare(Real t) {
    return decibelsPerNeper * (t > 40 ? t + std::log1p(std::exp(-t)) : std::log1p(std::exp(t)));
}

/// acosh(1 + d), d ≥ 0, without losing a small d nor overflowing with a huge one.
Real acoshOfOnePlus(Real d) {
    if (d > 1e9L) return std::log(Real(2)) + std::log1p(d);  // ln 2x, short of 1/(4x²)
    return std::log1p(d + std::sqrt(d * (2 + d)));
}

/// sqrt(1 + x) − 1 for the excess x ≥ 0 of a square over 1, small or not.
Real rootExcess(Real x) { return x / (1 + std::sqrt(1 + x)); }

/// ln cosh(n·x) for x ≥ 0, also where cosh would overflow.
Real logCosh(Real nx) { return nx > 20 ? nx + std::log1p(std::exp(-2 * nx)) - std::log(Real(2)) : std::log(std::cosh(nx)); }

/// ln(εs/ε), the discrimination of the request.
Real logDiscrimination(const OrderRequest& r) { return (logExcess(r.amin) - logExcess(r.amax)) / 2; }

/// The modulus ε/εs of the attenuations, its complement kept from expm1.
EllipticModulus discriminationModulus(Real logD) {
    return {std::exp(-logD), std::sqrt(-std::expm1(-2 * logD))};
}

bool movesZeros(const OrderRequest& r, long long n) {
    if (n % 2 != 0) return false;
    switch (r.approximation) {
        case Approximation::butterworth: return false;
        case Approximation::chebyshev: return r.even.originZeros == 2;
        case Approximation::inverseChebyshev: return r.even.infinityZeros == 2;
        case Approximation::cauer: return r.even.originZeros == 2 || r.even.infinityZeros == 2;
    }
    return false;
}

/// The Ω domain's edge excess Ωs − 1 of the Chebyshev functions with a pair
/// of zeros moved: Ωs² − 1 = (1 − s²)·(ws² − 1), s = sin(π/2n).
EdgeExcess movedChebyshevEdge(EdgeExcess ws, long long n) {
    const Real s = std::sin(pi / (2 * static_cast<Real>(n))), c = std::cos(pi / (2 * static_cast<Real>(n)));
    if (ws < 1) return rootExcess(c * c * ws * (2 + ws));
    return std::hypot(s, c * (1 + ws)) - 1;
}

/// The w domain's edge excess ws − 1 of the Cauer function of even order n
/// with its zeros moved, whose Ω domain edge is 1 + d (k = 1/(1 + d)):
/// ws² − 1 = d·(2 + d)/(1 − z0) with one pair moved, ws − 1 =
/// d·(1 + d + z0)/((1 + d)·(1 − z0)) with both, 1 − z0 = cn²(K/n, k).
EdgeExcess movedCauerEdge(EdgeExcess d, long long n, bool both) {
    const EllipticModulus m = EllipticModulus::ofRatioExcess(d);
    const SnCn z = jacobiSnCn(completeEllipticK(m) / static_cast<Real>(n), m);
    const Real z0 = z.sn * z.sn, cn2 = z.cn * z.cn;
    if (both) return d / (1 + d) * (1 + d + z0) / cn2;
    if (d < 1) return rootExcess(d * (2 + d) / cn2);
    return (1 + d) * std::sqrt((1 - z0 / ((1 + d) * (1 + d))) / cn2) - 1;
}

/// The Ω domain's edge excess whose moved Cauer function has its edge at ws:
/// bisection on ln d (the moved function is less selective, so d < ws − 1).
EdgeExcess movedCauerDomainEdge(EdgeExcess ws, long long n, bool both) {
    Real lo = std::log(ws) - 90, hi = std::log(ws);
    while (movedCauerEdge(std::exp(lo), n, both) > ws && lo > -11000) lo -= 90;
    for (int i = 0; i < 200 && hi - lo > 1e-18L * std::max(Real(1), std::fabs(hi)); ++i) {
        const Real mid = (lo + hi) / 2;
        (movedCauerEdge(std::exp(mid), n, both) < ws ? lo : hi) = mid;
    }
    return std::exp((lo + hi) / 2);
}

/// ln |K|² at the Ω domain's edge 1 + d of the standard function of order n.
Real logSquareAtEdge(Approximation a, Real logEpsilon, EdgeExcess d, long long n) {
    const Real order = static_cast<Real>(n);
    switch (a) {
        case Approximation::butterworth: return 2 * logEpsilon + 2 * order * std::log1p(d);
        case Approximation::chebyshev:
        case Approximation::inverseChebyshev: return 2 * logEpsilon + 2 * logCosh(order * acoshOfOnePlus(d));
        case Approximation::cauer: {
            // The nome of the stopband's modulus is the n-th power of that of 1/Ωs.
            const Real logK1 = logModulusOfLogNome(order * logNome(EllipticModulus::ofRatioExcess(d)));
            return 2 * logEpsilon - 2 * logK1;
        }
    }
    return 0;
}

/// The closed-form degree of the standard functions, a real.
Real degree(const OrderRequest& r) {
    const Real logD = logDiscrimination(r);
    const EdgeExcess ws = r.stopbandEdge - 1;
    switch (r.approximation) {
        case Approximation::butterworth: return logD / std::log1p(ws);
        case Approximation::chebyshev:
        case Approximation::inverseChebyshev: return acoshOfOnePlus(std::expm1(logD)) / acoshOfOnePlus(ws);
        case Approximation::cauer:
            return logNome(discriminationModulus(logD)) / logNome(EllipticModulus::ofRatioExcess(ws));
    }
    return 1;
}

/// Whether an order's attenuation meets Amin: equal to the last digits counts.
bool meets(Real reached, Real amin) { return reached >= amin * (1 - 1e-13L); }

}  // namespace

std::string orderRequestProblem(const OrderRequest& r) {
    for (const Real a : {r.amax, r.amin}) {
        std::string problem = approx::attenuationProblem(a, approx::DecibelExponent::divideByTen);
        if (!problem.empty()) return problem;
    }
    if (!(r.amin > r.amax)) return "Amin deve ser maior que Amax";
    if (!(r.stopbandEdge > 1)) return "ws deve ser maior que 1 (a borda da banda passante)";
    if (!std::isfinite(r.stopbandEdge)) return "ws deve ser finita";
    return {};
}

Real attenuationAtStopbandEdge(const OrderRequest& r, long long n) {
    const Real logEpsilon = logExcess(r.amax) / 2;
    EdgeExcess d = r.stopbandEdge - 1;
    if (movesZeros(r, n)) {
        if (r.approximation == Approximation::cauer)
            d = movedCauerDomainEdge(d, n, r.even.originZeros == 2 && r.even.infinityZeros == 2);
        else
            d = movedChebyshevEdge(d, n);
    }
    return attenuationOfLogSquare(logSquareAtEdge(r.approximation, logEpsilon, d, n));
}

ZeroPlacement zeroPlacement(const OrderRequest& r, long long n) {
    const int odd = 1, all = static_cast<int>(std::min<long long>(n, 1 << 30));
    const bool even = n % 2 == 0;
    switch (r.approximation) {
        case Approximation::butterworth: return {all, all};
        case Approximation::chebyshev: return {even ? r.even.originZeros : odd, all};
        case Approximation::inverseChebyshev: return {all, even ? r.even.infinityZeros : odd};
        case Approximation::cauer:
            return even ? r.even : ZeroPlacement{odd, odd};
    }
    return {};
}

OrderAnswer leastOrder(const OrderRequest& r) {
    OrderAnswer answer;
    const Real d = degree(r);
    if (!(d <= largestCountedOrder)) return answer;
    // The closed form is exact up to its last digits; the attenuations decide
    // (an even order with zeros moved falls between its two neighbours).
    const long long closedForm = std::max(1LL, static_cast<long long>(std::ceil(d)));
    long long n = std::max(1LL, closedForm - 2);
    while (n <= closedForm + 2 && !meets(attenuationAtStopbandEdge(r, n), r.amin)) ++n;
    if (n > closedForm + 2) return answer;
    answer.order = n;
    answer.attenuationAtEdge = attenuationAtStopbandEdge(r, n);
    const ZeroPlacement p = zeroPlacement(r, n);
    answer.originZeros = p.originZeros;
    answer.infinityZeros = p.infinityZeros;
    return answer;
}

std::string_view approximationName(Approximation a) {
    switch (a) {
        case Approximation::butterworth: return "Butterworth";
        case Approximation::chebyshev: return "Chebyshev";
        case Approximation::inverseChebyshev: return "Chebyshev inversa";
        case Approximation::cauer: return "Cauer";
    }
    return {};
}

}  // namespace tabelor
