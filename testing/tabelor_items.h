#pragma once
// Test support for the table computation: items built from a specification,
// and independent evaluations of a computed item (the ladder as a circuit, the
// lattice arms as continued fractions).

#include "tabelor/model/table.h"
#include "testing/closed_forms.h"
#include "testing/toolbox.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace tabelor::testing {

using testing_support::butterworthPoles;
using testing_support::evalAt;
using testing_support::evalReal;
using testing_support::evalReversed;
using testing_support::C;
using testing_support::chebyshevLadderValues;
using testing_support::chebyshevPoles;
using testing_support::pi;
using testing_support::polynomialFromPoles;

/// A specified item as the filter specification dialog leaves it: starting polynomials,
/// default targets (alternating ±1 ending in −1) and frequencies at 1.
inline TableItem specifiedItem(int n, int originZeros, int infinityZeros, Real amax, Real amin) {
    TableItem item;
    item.order = static_cast<std::int16_t>(n);
    item.originZeros = static_cast<std::int16_t>(originZeros);
    item.infinityZeros = static_cast<std::int16_t>(infinityZeros);
    item.amax = amax;
    item.amin = amin;
    deriveEpsilonAlpha(item);
    item.polyX = initialPolynomial(n, originZeros);
    item.polyY = initialPolynomial(n, infinityZeros);
    initialExtremumValues(n, originZeros, item.xExtremumValue);
    initialExtremumValues(n, infinityZeros, item.yExtremumValue);
    resetExtremumFreqs(n, originZeros, item.xExtremumFreq);
    resetExtremumFreqs(n, infinityZeros, item.yExtremumFreq);
    return item;
}

/// Attenuation in dB of the ladder between rg and rl at s = jw, by chain matrices:
/// odd sections are shunt branches (series LC), even sections series arms (parallel LC).
inline long double ladderAttenuation(const TableItem& item, long double w) {
    const C s(0, w);
    C a = 1, b = 0, c = 0, d = 1;
    for (int k = 1; k <= item.order; ++k) {
        const long double cap = item.ladderC[k], ind = item.ladderL[k];
        if (k % 2 != 0) {
            const C y = ind == 0 ? s * cap : 1.0L / (s * ind + 1.0L / (s * cap));
            // [a b; c d]·[1 0; y 1]
            a = a + b * y;
            c = c + d * y;
        } else {
            const C z = cap == 0 ? s * ind : 1.0L / (1.0L / (s * ind) + s * cap);
            // [a b; c d]·[1 z; 0 1]
            b = a * z + b;
            d = c * z + d;
        }
    }
    const long double rg = item.rg, rl = item.rl;
    const C ratio = a + b / rl + rg * c + rg * d / rl;  // Vg/V2
    return 10 * std::log10(std::norm(ratio) * rl / (4 * rg));
}

/// 10·log10(1 + |F(jw)/P(jw)|²).
inline long double characteristicAttenuation(const TableItem& item, long double w) {
    const C k = evalAt(item.polyF, C(0, w)) / evalAt(item.polyP, C(0, w));
    return 10 * std::log10(1 + std::norm(k));
}

/// The immittance of a lattice arm, k1·s + k0 + 1/(k1'·s + k0' + 1/(…)), from its
/// element pairs; an empty arm is an infinite immittance (returned as 0 inverse).
inline C armInverse(const LatticeRealization& arm, C s) {
    C inner = 0;  // 1/(the rest), zero past the last pair
    for (int k = arm.count - 1; k >= 1; k -= 2) {
        const C term = C(arm.element[k].value, arm.element[k].imagValue) * s +
                       C(arm.element[k + 1].value, arm.element[k + 1].imagValue);
        inner = 1.0L / (term + inner);
    }
    return inner;
}

}  // namespace tabelor::testing
