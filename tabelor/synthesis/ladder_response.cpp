#include "tabelor/synthesis/ladder_response.h"

#include "tabelor/synthesis/chain_matrix.h"

#include <cmath>
#include <optional>

namespace tabelor {

namespace {

/// A shunt branch's admittance: C alone, or L and C in series.
Complex shuntAdmittance(Real capacitance, Real inductance, Complex s) {
    if (inductance == 0) return s * capacitance;
    return Real(1) / (s * inductance + Real(1) / (s * capacitance));
}

/// A series arm's impedance: L alone, or L and C in parallel.
Complex seriesImpedance(Real capacitance, Real inductance, Complex s) {
    if (capacitance == 0) return s * inductance;
    return Real(1) / (Real(1) / (s * inductance) + s * capacitance);
}

Real chainMatrixPowerRatio(const TableItem& item, Real w) {
    const Complex s(0, w);
    ChainMatrix m;  // from the generator side: the product of the sections' matrices
    for (int k = 1; k <= item.order; ++k) {
        if (k % 2 != 0) m.appendShunt(shuntAdmittance(item.ladderC[k], item.ladderL[k], s));
        else m.appendSeries(seriesImpedance(item.ladderC[k], item.ladderL[k], s));
    }
    return terminatedPowerRatio(m, item.rg, item.rl);
}

/// −1/x, the imaginary part of 1/(j·x); nothing where x is 0 or no finite number.
std::optional<Real> negatedInverse(Real x) {
    if (x == 0 || !std::isfinite(x)) return std::nullopt;
    return -(Real(1) / x);
}

/// The imaginary part of a branch's immittance at jw, L alone (or C alone) or
/// the two in series (shunt) or in parallel (series arm): single = w·L for a
/// shunt's C, w·C; paired = w·(the other) − 1/(w·(the one)), inverted.
std::optional<Real> reactance(Real alone, Real other, Real w) {
    if (other == 0) return w * alone;
    const std::optional<Real> inner = negatedInverse(w * alone);
    if (!inner) return std::nullopt;
    return negatedInverse(w * other + *inner);
}

/// The same power ratio in real arithmetic. At s = jw every branch of a
/// lossless ladder is purely imaginary, so the chain matrix keeps a and d real
/// and b and c imaginary; each complex operation of the chain-matrix product
/// then reduces to the real operations it performs on the nonzero parts (the
/// others multiply or add exact zeros), in the same order: the same bits, at
/// a fraction of the cost (no complex division). Nothing where a value is not
/// finite or a branch resonates, where the complex arithmetic's own rules for
/// infinities and zeros decide.
std::optional<Real> realPowerRatio(const TableItem& item, Real w) {
    if (!std::isfinite(w) || !(item.rg != 0) || !(item.rl != 0) || !std::isfinite(item.rg) || !std::isfinite(item.rl))
        return std::nullopt;
    Real a = 1, b = 0, c = 0, d = 1;  // a, d the real parts; b, c the imaginary ones
    for (int k = 1; k <= item.order; ++k) {
        const Real cap = item.ladderC[k], ind = item.ladderL[k];
        if (!std::isfinite(cap) || !std::isfinite(ind)) return std::nullopt;
        if (k % 2 != 0) {
            // Shunt admittance j·y: a += b·(j·y), c += d·(j·y).
            const std::optional<Real> y = ind == 0 ? std::optional<Real>(w * cap) : reactance(cap, ind, w);
            if (!y) return std::nullopt;
            a = a - b * *y;
            c = c + d * *y;
        } else {
            // Series impedance j·z: b += a·(j·z), d += c·(j·z).
            const std::optional<Real> z = cap == 0 ? std::optional<Real>(w * ind) : reactance(ind, cap, w);
            if (!z) return std::nullopt;
            b = b + a * *z;
            d = d - c * *z;
        }
    }
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return std::nullopt;
    // Vg/V2 = a + b/rl + rg·c + rg·d/rl, its real and imaginary parts.
    const Real re = a + item.rg * d / item.rl;
    const Real im = b / item.rl + item.rg * c;
    return (re * re + im * im) * item.rl / (4 * item.rg);
}

}  // namespace

Real ladderPowerRatio(const TableItem& item, Real w) {
    if (const std::optional<Real> ratio = realPowerRatio(item, w)) return *ratio;
    return chainMatrixPowerRatio(item, w);
}

}  // namespace tabelor
