/*
 * Obtains an item's poles, E and transmission zeros on wide reals by two routes and rounds them
 * back into the item. computePreciseItem derives them from a design held by its zeros;
 * realizationInputs takes the item's own F and P and polishes the roots it already has. Both fill
 * a WideRealization and leave the item alone, which changes only when one of the store functions
 * is called.
 */
#include "tabelor/approx/precise_item.h"

#include "tabelor/approx/conjugate_roots.h"

#include <cmath>
#include <vector>

namespace tabelor {

namespace {

using numeric::PairReal;
using numeric::PreciseReal;

template <class T, std::size_t N>
std::array<Real, N> rounded(const std::array<T, N>& a) {
    std::array<Real, N> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = static_cast<Real>(a[i]);
    return r;
}

/// ±j√p_j, the positive ones first from the highest, then their conjugates from the lowest.
void transmissionZeros(const approx::PreciseCharacteristic& k, WideRealization<numeric::PreciseReal>& r) {
    using boost::multiprecision::sqrt;
    const int h = static_cast<int>(k.pRoots.size());
    for (int j = 0; j < h; ++j) {
        // Pairs fill the list from both ends towards the middle: with h = 2 and pRoots 4 and 1,
        // entries 1 to 4 become 2, 1, −1, −2. Descending order thus depends on pRoots being
        // descending. The real parts keep their initial zero.
        r.zeroIm[j + 1] = sqrt(k.pRoots[j]);
        r.zeroIm[2 * h - j] = -r.zeroIm[j + 1];
    }
}

/// The item's transmission zeros polished on P: each zero next to the axis as
/// the real root −w² of P in z = s² (exactly on the axis, as an even P has
/// them), any other zero on P itself.
template <class T>
bool polishedTransmissionZeros(const TableItem& item, WideRealization<T>& wide) {
    using std::sqrt;
    const auto q = evenPart(wide.p);
    for (int k = 1; k <= item.polyP.degree; ++k) {
        // The zero finder leaves a real part of rounding size off the axis.
        if (q && onImaginaryAxis(std::complex<Real>(item.zeroRe[k], item.zeroIm[k]))) {
            const auto z = polishedRealRoot(*q, -item.zeroIm[k] * item.zeroIm[k]);
            // The square root below needs a strictly negative z; written as a negation, the test
            // also turns away a NaN.
            if (!z || !(*z < 0)) return false;
            const T w = sqrt(-*z);
            wide.zeroRe[k] = 0;
            // The sign comes from the item's zero, because squaring lost it; each zero keeps its
            // index and its half of the axis.
            wide.zeroIm[k] = item.zeroIm[k] > 0 ? w : T(-w);
            continue;
        }
        const auto zero = polishedRoot(wide.p, std::complex<Real>(item.zeroRe[k], item.zeroIm[k]));
        if (!zero) return false;
        wide.zeroRe[k] = zero->real();
        wide.zeroIm[k] = zero->imag();
    }
    // After an early false, wide holds only some of the zeros, so the caller must discard it.
    return true;
}

}  // namespace

// The outcome's item stays empty until both the passband edge and the poles are found. Read
// failedStep only when it is empty, since on success it still holds its default, passbandEdge.
PreciseOutcome computePreciseItem(const TableItem& item, const approx::FactoredState& design, bool normalize) {
    PreciseOutcome outcome;
    const auto characteristic = approx::preciseCharacteristic(design, item.order, item.alpha, item.epsilon, normalize);
    if (!characteristic) {
        outcome.failedStep = PreciseStep::passbandEdge;
        return outcome;
    }
    PreciseItem precise;
    precise.characteristic = *characteristic;
    WideRealization<numeric::PreciseReal>& r = precise.realization;
    r.f = approx::precisePolynomialF(precise.characteristic);
    r.p = approx::precisePolynomialP(precise.characteristic);
    const auto poles = precisePolesAndE(precise.characteristic);
    if (!poles) {
        outcome.failedStep = PreciseStep::poles;
        return outcome;
    }
    r.poles = *poles;
    transmissionZeros(precise.characteristic, r);
    outcome.item = precise;
    return outcome;
}

template <class T>
std::optional<WideRealization<T>> realizationInputs(const TableItem& item) {
    WideRealization<T> wide;
    wide.f = convertedPolynomial<T>(item.polyF);
    wide.p = convertedPolynomial<T>(item.polyP);
    // F and P must already be converted here: the poles are polished on both, the zeros afterwards
    // on wide.p. The item's 80-bit roots serve as starting points.
    const auto poles = polishedPolesAndE(wide.f, wide.p, item.poleRe, item.poleIm);
    if (!poles) return std::nullopt;
    wide.poles = *poles;
    if (!polishedTransmissionZeros(item, wide)) return std::nullopt;
    return wide;
}

template <class T>
void storePoles(const WideRealization<T>& wide, TableItem& item) {
    item.polyE = convertedPolynomial<Real>(wide.poles.e);
    item.poleRe = rounded(wide.poles.re);
    item.poleIm = rounded(wide.poles.im);
    item.zeroRe = rounded(wide.zeroRe);
    item.zeroIm = rounded(wide.zeroIm);
    // Comes last, once the item's poles and zeros have all been replaced.
    finishRoots(item);
}

void storePreciseItem(const approx::FactoredState& design, const PreciseItem& precise, TableItem& item) {
    item.heldDesign = design;
    item.polyX = approx::expandedPolynomial(design.x, item.order);
    item.polyY = approx::expandedPolynomial(design.y, item.order);
    item.xExtremumFreq = approx::extremumFrequencies(design.xExtrema);
    item.yExtremumFreq = approx::extremumFrequencies(design.yExtrema);
    item.polyF = convertedPolynomial<Real>(precise.realization.f);
    item.polyP = convertedPolynomial<Real>(precise.realization.p);
    // Supplies E, the poles and the zeros, which the lines above leave untouched.
    storePoles(precise.realization, item);
}

// The template bodies are in this source file, so other sources can link only against the types
// instantiated here; another real type needs its own pair of lines.
template std::optional<WideRealization<numeric::PairReal>> realizationInputs(const TableItem&);
template std::optional<WideRealization<numeric::PreciseReal>> realizationInputs(const TableItem&);
template void storePoles(const WideRealization<numeric::PairReal>&, TableItem&);
template void storePoles(const WideRealization<numeric::PreciseReal>&, TableItem&);

}  // namespace tabelor
