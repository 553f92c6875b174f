#include "common/approx/check/stationary_points.h"

#include "common/numeric/polynomial_roots.h"

#include <algorithm>

namespace approx {

namespace {

using Wide = BasicPolynomial<numeric::PreciseReal>;

Wide derivative(const Wide& p) {
    Wide d;
    d.cte = p.cte;
    d.degree = static_cast<std::int16_t>(std::max(p.degree - 1, 0));
    for (int i = 1; i <= p.degree; ++i) d.a[i - 1] = p.a[i] * i;
    return d;
}

/// The coefficients of N = X′·Y − X·Y′ (without the constants, which do not
/// move its zeros), up to degree 80.
std::vector<numeric::PreciseReal> extremumNumerator(const Wide& x, const Wide& y) {
    const Wide dx = derivative(x), dy = derivative(y);
    std::vector<numeric::PreciseReal> n(x.degree + y.degree + 1, numeric::PreciseReal(0));
    for (int i = 0; i <= dx.degree; ++i) {
        for (int j = 0; j <= y.degree; ++j) n[i + j] += dx.a[i] * y.a[j];
    }
    for (int i = 0; i <= x.degree; ++i) {
        for (int j = 0; j <= dy.degree; ++j) n[i + j] -= x.a[i] * dy.a[j];
    }
    return n;
}

/// n(w)/w^j0 in u = w², j0 its lowest power; nothing when it mixes parities or vanishes.
std::optional<std::vector<numeric::PreciseReal>> inSquare(std::vector<numeric::PreciseReal> n) {
    using boost::multiprecision::abs;
    numeric::PreciseReal largest = 0;
    for (const numeric::PreciseReal& c : n) largest = std::max(largest, numeric::PreciseReal(abs(c)));
    if (largest == 0) return std::nullopt;
    for (numeric::PreciseReal& c : n) {
        if (abs(c) < largest * numeric::preciseTrimThreshold) c = 0;
    }
    while (n.back() == 0) n.pop_back();
    std::size_t j0 = 0;
    while (n[j0] == 0) ++j0;
    std::vector<numeric::PreciseReal> u;
    for (std::size_t j = j0; j < n.size(); ++j) {
        if ((j - j0) % 2 == 0) {
            u.push_back(n[j]);
        } else if (n[j] != 0) {
            return std::nullopt;
        }
    }
    return u;
}

}  // namespace

std::optional<std::vector<numeric::PreciseReal>> stationaryPoints(const Wide& x, const Wide& y) {
    const auto u = inSquare(extremumNumerator(x, y));
    if (!u) return std::nullopt;
    // 80-bit estimates first, then the wide iteration from them: a few sweeps.
    std::vector<Real> rounded;
    for (const numeric::PreciseReal& c : *u) rounded.push_back(static_cast<Real>(c));
    const numeric::AberthResult<Real> estimate = numeric::aberthRoots<Real>(rounded, {500, 1e-16L});
    std::vector<std::complex<numeric::PreciseReal>> start;
    for (const std::complex<Real>& z : estimate.roots) start.emplace_back(z.real(), z.imag());
    const numeric::AberthResult<numeric::PreciseReal> roots = numeric::aberthRoots<numeric::PreciseReal>(*u, {500, numeric::PreciseReal("1e-45")}, start);
    if (!roots.settled) return std::nullopt;
    // A root of the wide iteration is real when its imaginary part is below
    // what the settling leaves; complex pairs of N are far from that.
    const numeric::PreciseReal realEnough("1e-30");
    std::vector<numeric::PreciseReal> w;
    for (const std::complex<numeric::PreciseReal>& z : roots.roots) {
        using boost::multiprecision::abs;
        using boost::multiprecision::sqrt;
        if (z.real() > 0 && abs(z.imag()) <= realEnough * abs(z.real())) w.push_back(sqrt(z.real()));
    }
    std::sort(w.begin(), w.end());
    return w;
}

}  // namespace approx
