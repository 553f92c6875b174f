#include "tabelor/approx/polished_roots.h"

#include "tabelor/approx/precise_poles.h"

#include <cmath>
#include <complex>

namespace tabelor {

using numeric::PairReal;

bool rootsKeptDigits(const TableItem& item) {
    if (item.order < firstCheckedRootOrder) return true;
    const auto f = convertedPolynomial<numeric::PairReal>(item.polyF), p = convertedPolynomial<numeric::PairReal>(item.polyP);
    const BasicPolynomial<numeric::PairReal> g = feldtkellerPolynomial(f, p);
    for (int k = 1; k <= item.order; ++k) {
        if (item.poleIm[k] < 0) continue;  // G is real: the conjugate moves alike
        const std::complex<Real> pole(item.poleRe[k], item.poleIm[k]);
        // z = s²: a relative move of z is twice the pole's.
        if (!(relativeNewtonMove(g, pole * pole) <= 2 * largestRootMove)) return false;
    }
    // A lowpass P is even: its zeros ±jw are the real roots z = −w² of P in s²,
    // whose relative move is twice the zero's.
    const std::optional<BasicPolynomial<numeric::PairReal>> q = evenPart(p);
    for (int k = 1; k <= item.polyP.degree; ++k) {
        if (item.zeroIm[k] < 0) continue;
        const std::complex<Real> zero(item.zeroRe[k], item.zeroIm[k]);
        const Real move = q && onImaginaryAxis(zero) ? relativeNewtonMove(*q, -zero.imag() * zero.imag()) / 2
                                                     : relativeNewtonMove(p, zero);
        if (!(move <= largestRootMove)) return false;
    }
    return true;
}

const WideRealization<numeric::PairReal>* PolishedRoots::pair() {
    if (!pairTried_) {
        pairTried_ = true;
        pair_ = realizationInputs<numeric::PairReal>(item_);
    }
    return pair_ ? &*pair_ : nullptr;
}

const WideRealization<numeric::PreciseReal>* PolishedRoots::precise() {
    if (!preciseTried_) {
        preciseTried_ = true;
        precise_ = realizationInputs<numeric::PreciseReal>(item_);
    }
    return precise_ ? &*precise_ : nullptr;
}

const TableItem* PolishedRoots::polishedItem() {
    if (!polishedItem_ && pair()) {
        polishedItem_ = item_;
        storePoles(*pair_, *polishedItem_);
    }
    return polishedItem_ ? &*polishedItem_ : nullptr;
}

void PolishedRoots::storeInto(TableItem& item) const {
    if (precise_) {
        storePoles(*precise_, item);
    } else if (pair_) {
        storePoles(*pair_, item);
    }
}

}  // namespace tabelor
