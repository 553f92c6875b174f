#pragma once
// A two-port by its chain (ABCD) matrix, [V1; I1] = [a b; c d]·[V2; I2] (I2
// leaving port 2), and the power ratio it gives between a generator of
// resistance rg and a load rl:
//   Vg/V2 = a + b/rl + rg·c + rg·d/rl,   Pmax/Pload = |Vg/V2|²·rl/(4·rg),
// Pmax = |Vg|²/(4·rg) being the power the generator can give. For a lossless
// network that realizes K(s) this is 1 + |K(jw)|².

#include "tabelor/synthesis/complex_value.h"

namespace tabelor {

struct ChainMatrix {
    Complex a = 1, b = 0, c = 0, d = 1;

    /// This matrix followed by a series impedance z: ·[1 z; 0 1].
    void appendSeries(Complex z) {
        b += a * z;
        d += c * z;
    }
    /// This matrix followed by a shunt admittance y: ·[1 0; y 1].
    void appendShunt(Complex y) {
        a += b * y;
        c += d * y;
    }
};

/// Pmax/Pload of the two-port between rg and rl.
inline Real terminatedPowerRatio(const ChainMatrix& m, Real rg, Real rl) {
    const Complex ratio = m.a + m.b / rl + rg * m.c + rg * m.d / rl;  // Vg/V2
    return std::norm(ratio) * rl / (4 * rg);
}

}  // namespace tabelor
