#pragma once
// Closed-form Cauer characteristic functions, an independent reference for the
// optimization: the elliptic rational function of order n whose passband and
// stopband extrema are ±1 and ±L (L = α², the discrimination), in the
// optimizer's normalization (X(1) = Yr(1) = 1, y(1) = α), by Jacobi's elliptic
// functions at 50 digits.
//
// Selectivity by the degree equation through the nome, q(k) = q(1/L)^(1/n);
// sn_j = sn(j·K/n, k). In v = x² (x the elliptic variable, passband edge x = 1):
//   odd n, one zero at the origin on each side: zeros of X at v = sn_j², j = 2, 4, …,
//     n − 1, in u = k·v; Y mirrors X (b = a);
//   even n: the zeros of the even-order function at v = sn_j², j = 1, 3, …, n − 1,
//     its poles at 1/(k²·v); the cases with zeros moved to the origin or to
//     infinity are that function composed with a Möbius map v = M(u) fixed by
//     M(1) = 1/k (px = 0, py = 2: M(u) = V·u/(u + c), V the largest pole;
//     px = py = 0: u = k·v; px = 2, py = 0: v = v₀ + c·u; px = py = 2:
//     v = (v₀·c + V·u)/(c + u), v₀ = sn_1²).
// Each result is the zeros of X and of Y in u (ascending), the passband edge
// wp (where |y| = 1 last in 0 < w < 1: x = 1, u = M⁻¹(1)) and the extremum
// frequencies of both sides in 0 ≤ w < 1: of y at the passband extrema of the
// elliptic function (v = sn_j², j of the parity of n − 1 … up to n − 2, and
// v = 0 for even n), of α·Y/Xr at the mirror images 1/u of its stopband
// extrema (v = 1/(k²·sn_j²), and v = ∞ for even n).

#include "common/numeric/real.h"

#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/jacobi_elliptic.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

using Wide = boost::multiprecision::cpp_bin_float_50;

struct EllipticDesign {
    std::vector<Wide> xZeros, yZeros;      ///< in u = w², ascending
    Wide passbandEdge;                     ///< wp in w
    std::vector<Wide> xExtrema, yExtrema;  ///< in w, ascending
};

inline Wide discrimination(Real amax, Real amin) {
    using boost::multiprecision::pow;
    using boost::multiprecision::sqrt;
    const Wide ten = 10;
    return sqrt((pow(ten, Wide(amin) / 10) - 1) / (pow(ten, Wide(amax) / 10) - 1));
}

/// The modulus k of the nome q: k = (θ₂(q)/θ₃(q))².
inline Wide modulusOfNome(const Wide& q) {
    using boost::multiprecision::pow;
    Wide theta2 = 0, theta3 = 1;
    for (int m = 0; m < 200; ++m) {
        const Wide t2 = 2 * pow(q, (Wide(m) + Wide(0.5)) * (Wide(m) + Wide(0.5)));
        theta2 += t2;
        if (m > 0) theta3 += 2 * pow(q, Wide(m) * m);
        if (t2 < Wide(1e-60) * theta2) break;
    }
    const Wide ratio = theta2 / theta3;
    return ratio * ratio;
}

inline Wide nomeOfModulus(const Wide& k) {
    using boost::math::ellint_1;
    using boost::multiprecision::exp;
    using boost::multiprecision::sqrt;
    const Wide kPrime = sqrt(1 - k * k);
    return exp(-boost::math::constants::pi<Wide>() * ellint_1(kPrime) / ellint_1(k));
}

/// The Cauer design of order n with px, py zeros at the origin and
/// discrimination L: (1, 1) for odd n; (0, 2), (0, 0), (2, 0), (2, 2) for even
/// n. Nothing for other cases.
inline std::optional<EllipticDesign> ellipticDesign(int n, int px, int py, const Wide& L) {
    using boost::multiprecision::pow;
    using boost::multiprecision::sqrt;
    const bool odd = n % 2 != 0;
    if (odd ? !(px == 1 && py == 1) : !((px == 0 || px == 2) && (py == 0 || py == 2))) return std::nullopt;
    const Wide k = modulusOfNome(pow(nomeOfModulus(1 / L), Wide(1) / n));
    const Wide K = boost::math::ellint_1(k);
    const auto sn2 = [&](int j) {
        const Wide s = boost::math::jacobi_sn(k, Wide(j) * K / n);
        return s * s;
    };
    EllipticDesign design;
    const auto frequencies = [](std::vector<Wide> us) {
        std::vector<Wide> w;
        for (const Wide& u : us) {
            if (u >= 0 && u < 1) w.push_back(sqrt(u));
        }
        std::sort(w.begin(), w.end());
        return w;
    };
    if (odd) {
        for (int j = 2; j < n; j += 2) design.xZeros.push_back(k * sn2(j));
        std::sort(design.xZeros.begin(), design.xZeros.end());
        design.yZeros = design.xZeros;
        design.passbandEdge = sqrt(k);
        std::vector<Wide> extrema;
        for (int j = 1; j < n - 1; j += 2) extrema.push_back(k * sn2(j));
        design.xExtrema = design.yExtrema = frequencies(extrema);
        return design;
    }
    const Wide m = k * k;
    const Wide v0 = sn2(1), V = 1 / (m * v0), vc = 1 / k;
    std::function<Wide(const Wide&)> inverse;  // u = M⁻¹(v)
    if (px == 0 && py == 0) {
        inverse = [k](const Wide& v) { return k * v; };
    } else if (px == 0 && py == 2) {
        const Wide c = k * V - 1;
        inverse = [c, V](const Wide& v) { return c * v / (V - v); };
    } else if (px == 2 && py == 2) {
        const Wide c = (V - vc) / (vc - v0);
        inverse = [c, v0, V](const Wide& v) { return c * (v - v0) / (V - v); };
    } else {
        const Wide c = vc - v0;
        inverse = [c, v0](const Wide& v) { return (v - v0) / c; };
    }
    std::vector<Wide> zeros, poles;
    for (int j = 1; j < n; j += 2) zeros.push_back(sn2(j));
    for (const Wide& z : zeros) poles.push_back(1 / (m * z));
    // The zero moved to the origin (px = 2) is the lowest; the pole moved to
    // infinity (py = 2) the highest of the even-order function.
    std::sort(zeros.begin(), zeros.end());
    std::sort(poles.begin(), poles.end());
    for (std::size_t i = px == 2 ? 1 : 0; i < zeros.size(); ++i) design.xZeros.push_back(inverse(zeros[i]));
    const std::size_t lastPole = py == 2 ? poles.size() - 1 : poles.size();
    for (std::size_t i = 0; i < lastPole; ++i) design.yZeros.push_back(1 / inverse(poles[i]));
    std::sort(design.xZeros.begin(), design.xZeros.end());
    std::sort(design.yZeros.begin(), design.yZeros.end());
    design.passbandEdge = sqrt(inverse(Wide(1)));
    std::vector<Wide> xExtrema{inverse(Wide(0))}, yExtrema;
    for (int j = 2; j < n - 1; j += 2) {
        xExtrema.push_back(inverse(sn2(j)));
        yExtrema.push_back(1 / inverse(1 / (m * sn2(j))));
    }
    // The stopband extremum at v = ∞ is y's at w = ∞, mirrored to w = 0, where Y has no zero there.
    if (py == 0) yExtrema.push_back(Wide(0));
    design.xExtrema = frequencies(xExtrema);
    design.yExtrema = frequencies(yExtrema);
    return design;
}

inline std::optional<EllipticDesign> cauerDesign(int n, int px, int py, Real amax, Real amin) {
    return ellipticDesign(n, px, py, discrimination(amax, amin));
}

/// The design for the α a program computed (L = α², exact as it stands), so
/// that the rounding of α is no part of the comparison.
inline std::optional<EllipticDesign> ellipticReference(int n, int px, int py, Real alpha) {
    return ellipticDesign(n, px, py, Wide(alpha) * Wide(alpha));
}

/// The transmission zeros of the design in the frequency of a table normalized
/// to its passband edge (w = 1/√b/wp), ascending.
inline std::vector<Real> normalizedTransmissionZeros(const EllipticDesign& design) {
    using boost::multiprecision::sqrt;
    std::vector<Real> w;
    for (const Wide& b : design.yZeros) w.push_back(static_cast<Real>(1 / (sqrt(b) * design.passbandEdge)));
    std::sort(w.begin(), w.end());
    return w;
}

}  // namespace testing_support
