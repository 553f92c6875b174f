#include "tabelor/approx/precision_check.h"

#include "tabelor/synthesis/ladder_response.h"

#include <cmath>
#include <complex>

namespace tabelor {

namespace {

std::complex<Real> valueAt(const Polynomial& p, std::complex<Real> s) {
    std::complex<Real> v = 0;
    for (int i = p.degree; i >= 0; --i) v = v * s + p.a[i];
    return v * p.cte;
}

}  // namespace

Real ladderDeviation(const TableItem& item) {
    Real largest = 0;
    for (const Real w : {0.3L, 0.7L, 1.0L, 1.2L, 1.5L, 2.0L, 3.0L}) {
        const std::complex<Real> s(0, w);
        const std::complex<Real> p = valueAt(item.polyP, s);
        if (p == std::complex<Real>(0)) continue;
        const Real expected = 1 + std::norm(valueAt(item.polyF, s) / p);
        largest = std::max(largest, std::fabs(ladderPowerRatio(item, w) / expected - 1));
    }
    return largest;
}

bool ladderElementsUsable(const TableItem& item) {
    for (int s = 1; s <= item.order; ++s) {
        for (const Real value : {item.ladderC[s], item.ladderL[s]}) {
            if (!std::isfinite(value) || value < 0) return false;
        }
    }
    return true;
}

bool realizationsKeptDigits(const TableItem& item, bool ladderRealized) {
    if (ladderRealized) return ladderElementsUsable(item) && ladderDeviation(item) <= largestLadderDeviation;
    return item.order < firstUncheckedWideOrder;
}

}  // namespace tabelor
