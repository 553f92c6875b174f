#pragma once
// The extrema of one side of a characteristic function held by its zeros,
// α·A(w)/Br(w) with A = w^d·Π (u − a)/Π (1 − a) and Br = Π (1 − b·u)/Π (1 − b),
// found again from the zeros alone at 50 digits, independently of how an
// optimization found them: every sign change of
//   S(u) = (d/2)·Π (u − a) + u·(Σ_i Π_{k≠i} (u − a_k) + Π (u − a)·Σ b/(1 − b·u)),
// a positive multiple of d/du log|A/Br| without its poles, on a grid of u in
// (0, 1) that holds the zeros of A and 191 points between each two of them
// (geometric towards the nearer one, down to 1E-30 of the distance, so that
// brackets 1E-11 wide near u = 1 are resolved), each bisected to the last
// digit; w = 0 first where d = 0.

#include "testing/elliptic_reference.h"

#include <vector>

namespace testing_support {

struct SideExtrema {
    std::vector<Wide> w;       ///< ascending, in 0 ≤ w < 1
    std::vector<Wide> values;  ///< α·A/Br there
};

inline SideExtrema sideExtremaFoundAgain(const std::vector<Wide>& a, int d, const std::vector<Wide>& b, const Wide& alpha) {
    using boost::multiprecision::pow;
    using boost::multiprecision::sqrt;
    const auto stationarity = [&](const Wide& u) {
        Wide product = 1, sumOfProducts = 0, reversed = 0;
        for (const Wide& z : a) {
            sumOfProducts = sumOfProducts * (u - z) + product;
            product *= u - z;
        }
        for (const Wide& z : b) reversed += z / (1 - z * u);
        return Wide(d) / 2 * product + u * (sumOfProducts + product * reversed);
    };
    const auto value = [&](const Wide& u) {
        Wide v = alpha * pow(sqrt(u), d);
        for (const Wide& z : a) v *= (u - z) / (1 - z);
        for (const Wide& z : b) v *= (1 - z) / (1 - z * u);
        return v;
    };
    // The grid: the zeros and points between them, from u = 0 (or just above it) to just below 1.
    std::vector<Wide> ends{Wide(0)};
    ends.insert(ends.end(), a.begin(), a.end());
    ends.push_back(Wide(1));
    std::vector<Wide> grid;
    constexpr int perSide = 96;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const Wide lo = ends[i], hi = ends[i + 1], half = (hi - lo) / 2;
        if (i > 0) grid.push_back(lo);
        for (int k = perSide - 1; k >= 1; --k) grid.push_back(lo + half * pow(Wide(10), -Wide(30) * k / perSide));
        grid.push_back(lo + half);
        for (int k = 1; k < perSide; ++k) grid.push_back(hi - half * pow(Wide(10), -Wide(30) * k / perSide));
    }
    SideExtrema found;
    if (d == 0) found.w.push_back(Wide(0));
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        Wide lo = grid[i], hi = grid[i + 1];
        const bool loPositive = stationarity(lo) > 0;
        if (loPositive == (stationarity(hi) > 0)) continue;
        for (int it = 0; it < 200; ++it) {
            const Wide middle = (lo + hi) / 2;
            if ((stationarity(middle) > 0) == loPositive) lo = middle;
            else hi = middle;
        }
        found.w.push_back(sqrt((lo + hi) / 2));
    }
    for (const Wide& w : found.w) found.values.push_back(value(w * w));
    return found;
}

}  // namespace testing_support
