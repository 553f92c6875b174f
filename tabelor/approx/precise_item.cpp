#include "tabelor/approx/precise_item.h"

#include <vector>

namespace tabelor {

namespace {

using approx::PreciseReal;

Polynomial rounded(const BasicPolynomial<PreciseReal>& p) {
    Polynomial r;
    r.degree = p.degree;
    r.cte = static_cast<Real>(p.cte);
    for (int i = 0; i <= p.degree; ++i) r.a[i] = static_cast<Real>(p.a[i]);
    return r;
}

template <std::size_t N>
std::array<Real, N> rounded(const std::array<PreciseReal, N>& a) {
    std::array<Real, N> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = static_cast<Real>(a[i]);
    return r;
}

/// ±j√p_j, the positive ones first from the highest, then their conjugates from the lowest.
void transmissionZeros(const approx::PreciseCharacteristic& k, PreciseItem& item) {
    using boost::multiprecision::sqrt;
    const int h = static_cast<int>(k.pRoots.size());
    for (int j = 0; j < h; ++j) {
        item.zeroIm[j + 1] = sqrt(k.pRoots[j]);
        item.zeroIm[2 * h - j] = -item.zeroIm[j + 1];
    }
}

}  // namespace

PreciseOutcome computePreciseItem(const TableItem& item, const approx::FactoredState& design, bool normalize) {
    PreciseOutcome outcome;
    const auto characteristic = approx::preciseCharacteristic(design, item.order, item.alpha, item.epsilon, normalize);
    if (!characteristic) {
        outcome.failedStep = PreciseStep::passbandEdge;
        return outcome;
    }
    PreciseItem precise;
    precise.characteristic = *characteristic;
    precise.f = approx::precisePolynomialF(precise.characteristic);
    precise.p = approx::precisePolynomialP(precise.characteristic);
    const auto poles = precisePolesAndE(precise.characteristic);
    if (!poles) {
        outcome.failedStep = PreciseStep::poles;
        return outcome;
    }
    precise.poles = *poles;
    transmissionZeros(precise.characteristic, precise);
    outcome.item = precise;
    return outcome;
}

void storePreciseItem(const approx::FactoredState& design, const PreciseItem& precise, TableItem& item) {
    item.polyX = approx::expandedPolynomial(design.x, item.order);
    item.polyY = approx::expandedPolynomial(design.y, item.order);
    item.xExtremumFreq = approx::extremumFrequencies(design.xExtrema);
    item.yExtremumFreq = approx::extremumFrequencies(design.yExtrema);
    item.polyF = rounded(precise.f);
    item.polyP = rounded(precise.p);
    item.polyE = rounded(precise.poles.e);
    item.poleRe = rounded(precise.poles.re);
    item.poleIm = rounded(precise.poles.im);
    item.zeroRe = rounded(precise.zeroRe);
    item.zeroIm = rounded(precise.zeroIm);
}

}  // namespace tabelor
