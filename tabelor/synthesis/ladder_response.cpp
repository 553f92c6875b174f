#include "tabelor/synthesis/ladder_response.h"

#include <complex>

namespace tabelor {

namespace {

using C = std::complex<Real>;

/// A shunt branch's admittance: C alone, or L and C in series.
C shuntAdmittance(Real capacitance, Real inductance, C s) {
    if (inductance == 0) return s * capacitance;
    return Real(1) / (s * inductance + Real(1) / (s * capacitance));
}

/// A series arm's impedance: L alone, or L and C in parallel.
C seriesImpedance(Real capacitance, Real inductance, C s) {
    if (capacitance == 0) return s * inductance;
    return Real(1) / (Real(1) / (s * inductance) + s * capacitance);
}

}  // namespace

Real ladderPowerRatio(const TableItem& item, Real w) {
    const C s(0, w);
    // [a b; c d] from the generator side: the product of the sections' matrices.
    C a = 1, b = 0, c = 0, d = 1;
    for (int k = 1; k <= item.order; ++k) {
        if (k % 2 != 0) {
            const C y = shuntAdmittance(item.ladderC[k], item.ladderL[k], s);
            a += b * y;
            c += d * y;
        } else {
            const C z = seriesImpedance(item.ladderC[k], item.ladderL[k], s);
            b += a * z;
            d += c * z;
        }
    }
    const C ratio = a + b / item.rl + item.rg * c + item.rg * d / item.rl;  // Vg/V2
    return std::norm(ratio) * item.rl / (4 * item.rg);
}

}  // namespace tabelor
