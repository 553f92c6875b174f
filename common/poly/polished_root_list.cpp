#include "common/poly/polished_root_list.h"

#include "common/numeric/polynomial_roots.h"
#include "common/numeric/precise_real.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <vector>

namespace {

using numeric::PreciseReal;
using Wide = std::complex<PreciseReal>;

/// A root that moves farther than this (relative) from its estimate is not
/// the estimate's root: the list is left as the root finder made it.
const PreciseReal largestMove{"1e-6"};

}  // namespace

void polishRootList(const Polynomial& p, RootList& roots) {
    const int n = p.degree;
    int origin = 0;
    while (origin < n && p.a[origin] == 0) ++origin;
    if (n - origin < 1) return;
    // The estimates nearest the origin are its roots; the others are polished.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
        return std::hypot(roots.re[i], roots.im[i]) < std::hypot(roots.re[j], roots.im[j]);
    });
    const std::vector<int> atOrigin(order.begin(), order.begin() + origin);
    const std::vector<int> others(order.begin() + origin, order.end());
    std::vector<PreciseReal> a;
    for (int i = origin; i <= n; ++i) a.emplace_back(p.a[i]);
    std::vector<Wide> start;
    for (int k : others) start.emplace_back(roots.re[k], roots.im[k]);
    const auto polished = numeric::aberthRoots<PreciseReal>(a, {50, PreciseReal("1e-40")}, start);
    if (!polished.settled) return;
    for (std::size_t i = 0; i < others.size(); ++i) {
        using boost::multiprecision::abs;
        const Wide& z = polished.roots[i];
        if (!(abs(z - start[i]) <= largestMove * abs(start[i]))) return;
    }
    for (int k : atOrigin) roots.re[k] = roots.im[k] = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const int k = others[i];
        roots.re[k] = static_cast<Real>(polished.roots[i].real());
        // An estimate on the real axis stays there: the iteration's arithmetic
        // on a real polynomial keeps an imaginary part of 0 exactly 0.
        roots.im[k] = static_cast<Real>(polished.roots[i].imag());
    }
}
