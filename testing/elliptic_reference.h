#pragma once
// The closed-form elliptic (Cauer) characteristic functions, at 50 digits: the
// independent reference of the equiripple designs (every extremum target ±1).
//
// The elliptic rational function R_n(x) of selectivity k has its passband edge
// at x = 1, its stopband edge at x = 1/k, |R_n| = 1 at the passband extrema and
// L at the stopband extrema, where the degree equation ties k to the
// discrimination L through the nome: q(k) = q(1/L)^(1/n). With sn_j =
// sn(j·K/n, k), K = K(k):
//   odd n:  zeros at x = sn_j, j = 0, 2, …, n − 1; passband extrema j = 1, 3, …, n − 2;
//   even n: zeros j = 1, 3, …, n − 1; passband extrema j = 0, 2, …, n − 2.
// The optimizations hold α·X(w)/Yr(w) with X(1) = Yr(1) = 1 and L = α²:
//   odd n, one zero at the origin on each side, and even n without zeros at
//   the origin: u = w² = k·x² (the edges at √k and 1/√k, their product 1);
//   even n with none in X and two in Y: v = x² = V·u/(u + c), V the largest
//   pole of R_n² in v and c = k·V − 1, so that y(1) = α (there the two edges
//   are no mirror images).

#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/jacobi_elliptic.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace testing_support {

using ReferenceReal = boost::multiprecision::cpp_bin_float_50;

struct EllipticReference {
    std::vector<ReferenceReal> xZeros, yZeros;  ///< zeros of X and of Y in u = w², ascending
    std::vector<ReferenceReal> xExtrema;        ///< extremum frequencies w of α·X/Yr in 0 ≤ w < 1, ascending
    std::vector<ReferenceReal> yExtrema;        ///< extremum frequencies w of α·Y/Xr in 0 ≤ w < 1, ascending
};

namespace elliptic_detail {

using R = ReferenceReal;

/// The nome q = exp(−π·K(k′)/K(k)).
inline R nome(const R& k) {
    using boost::multiprecision::exp;
    using boost::multiprecision::sqrt;
    const R kc = sqrt(1 - k * k);
    return exp(-boost::math::constants::pi<R>() * boost::math::ellint_1(kc) / boost::math::ellint_1(k));
}

/// The modulus of nome q: k = θ₂(q)²/θ₃(q)².
inline R modulusOfNome(const R& q) {
    using boost::multiprecision::pow;
    R theta2 = 0, theta3 = 1;
    for (int j = 0; j < 60; ++j) {
        theta2 += pow(q, j * (j + 1));
        if (j >= 1) theta3 += 2 * pow(q, j * j);
    }
    theta2 *= 2 * pow(q, R(1) / 4);
    return theta2 * theta2 / (theta3 * theta3);
}

}  // namespace elliptic_detail

/// The reference of order n with px and py zeros at the origin for the α
/// given (the program's, exact as it stands): odd n with (1, 1), even n with
/// (0, 0) or (0, 2). Nothing for other cases.
inline std::optional<EllipticReference> ellipticReference(int n, int px, int py, long double alpha) {
    using elliptic_detail::R;
    using boost::multiprecision::pow;
    using boost::multiprecision::sqrt;
    const bool odd = n % 2 != 0;
    if (odd ? !(px == 1 && py == 1) : !(px == 0 && (py == 0 || py == 2))) return std::nullopt;
    const R discrimination = R(alpha) * R(alpha);
    const R k = elliptic_detail::modulusOfNome(pow(elliptic_detail::nome(1 / discrimination), R(1) / n));
    const R quarter = boost::math::ellint_1(k);
    const auto sn2 = [&](int j) {
        const R s = boost::math::jacobi_sn(k, j * quarter / n);
        return s * s;
    };
    EllipticReference ref;
    const auto toW = [](std::vector<R> us) {
        std::vector<R> w;
        for (const R& u : us) w.push_back(sqrt(u));
        std::sort(w.begin(), w.end());
        return w;
    };
    std::vector<R> zeros, extrema;  // in v = x²
    for (int j = odd ? 2 : 1; j <= n - 1; j += 2) zeros.push_back(sn2(j));
    for (int j = odd ? 1 : 2; j <= n - 2; j += 2) extrema.push_back(sn2(j));
    if (odd || py == 0) {
        // u = k·v; the mirror w → 1/w maps X's zeros and extrema onto Y's.
        std::vector<R> xu, eu;
        for (const R& v : zeros) xu.push_back(k * v);
        for (const R& v : extrema) eu.push_back(k * v);
        std::sort(xu.begin(), xu.end());
        ref.xZeros = ref.yZeros = xu;
        if (!odd) eu.push_back(0);  // the extremum at w = 0
        ref.xExtrema = ref.yExtrema = toW(eu);
        return ref;
    }
    // px = 0, py = 2: v = V·u/(u + c), so u = c·v/(V − v) (and 1/u for the mirrored side).
    const R m = k * k;
    const R largestPole = 1 / (m * zeros.front());
    const R c = k * largestPole - 1;
    const auto uOf = [&](const R& v) { return c * v / (largestPole - v); };
    for (const R& v : zeros) ref.xZeros.push_back(uOf(v));
    // The poles of R_n² at v = 1/(m·z), but the largest, which goes to w = ∞.
    for (std::size_t i = 1; i < zeros.size(); ++i) ref.yZeros.push_back(1 / uOf(1 / (m * zeros[i])));
    std::sort(ref.xZeros.begin(), ref.xZeros.end());
    std::sort(ref.yZeros.begin(), ref.yZeros.end());
    std::vector<R> xe{R(0)}, ye;
    for (const R& v : extrema) {
        xe.push_back(uOf(v));
        ye.push_back(1 / uOf(1 / (m * v)));
    }
    ref.xExtrema = toW(xe);
    ref.yExtrema = toW(ye);
    return ref;
}

}  // namespace testing_support
