/*
 * Cleans up computed roots in place: those close to the real axis are snapped onto it, and the
 * rest are paired greedily in index order and averaged with their conjugates. The poles go first,
 * then the transmission zeros, whose small real parts are cleared beforehand when P(s) is even.
 * Roots keep their array positions, and slot 0 is unused.
 */
#include "tabelor/approx/conjugate_roots.h"

#include <cmath>
#include <vector>

namespace tabelor {

namespace {

Real modulus(Real re, Real im) { return std::hypot(re, im); }

/// Whether P(s) has only even powers: its zeros are then ±jw or come in
/// quadruples ±a ± jb, never on the real axis alone.
bool evenPolynomial(const Polynomial& p) {
    // The comparison is exact, so even a tiny odd coefficient turns the axis snapping off.
    for (int i = 1; i <= p.degree; i += 2) {
        if (p.a[i] != 0) return false;
    }
    return true;
}

}  // namespace

void makeConjugateSymmetric(std::array<Real, maxPolynomialDegree + 1>& re,
                            std::array<Real, maxPolynomialDegree + 1>& im, int n) {
    std::vector<bool> done(static_cast<std::size_t>(n) + 1, false);
    for (int k = 1; k <= n; ++k) {
        if (done[k]) continue;
        const Real size = modulus(re[k], im[k]);
        // A root at the origin passes as 0 <= 0 and counts as real.
        if (std::fabs(im[k]) <= conjugateTolerance * size) {
            im[k] = 0;
            done[k] = true;
            continue;
        }
        // The partner: the unpaired root on the other side nearest the conjugate.
        int partner = 0;
        // Starting at the tolerance leaves partner at 0 when nothing is close enough; for modulus
        // 2 the limit is 2e-9.
        Real nearest = conjugateTolerance * size;
        for (int j = 1; j <= n; ++j) {
            if (j == k || done[j] || (im[j] > 0) == (im[k] > 0)) continue;
            const Real distance = modulus(re[j] - re[k], im[j] + im[k]);
            if (distance <= nearest) {
                nearest = distance;
                partner = j;
            }
        }
        done[k] = true;
        if (partner == 0) continue;
        done[partner] = true;
        const Real sharedRe = (re[k] + re[partner]) / 2;
        const Real sharedIm = (std::fabs(im[k]) + std::fabs(im[partner])) / 2;
        re[k] = re[partner] = sharedRe;
        im[k] = std::copysign(sharedIm, im[k]);
        im[partner] = -im[k];
    }
}

void finishRoots(TableItem& item) {
    makeConjugateSymmetric(item.poleRe, item.poleIm, item.order);
    const int m = item.polyP.degree;
    if (m <= 0) return;
    if (evenPolynomial(item.polyP)) {
        for (int k = 1; k <= m; ++k) {
            // Clearing before pairing makes the mean real part of two such zeros exactly 0.
            if (std::fabs(item.zeroRe[k]) <= conjugateTolerance * std::fabs(item.zeroIm[k])) item.zeroRe[k] = 0;
        }
    }
    makeConjugateSymmetric(item.zeroRe, item.zeroIm, m);
}

}  // namespace tabelor
