#include "tabelor/synthesis/ladder_response.h"

#include "tabelor/synthesis/chain_matrix.h"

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

}  // namespace

Real ladderPowerRatio(const TableItem& item, Real w) {
    const Complex s(0, w);
    ChainMatrix m;  // from the generator side: the product of the sections' matrices
    for (int k = 1; k <= item.order; ++k) {
        if (k % 2 != 0) m.appendShunt(shuntAdmittance(item.ladderC[k], item.ladderL[k], s));
        else m.appendSeries(seriesImpedance(item.ladderC[k], item.ladderL[k], s));
    }
    return terminatedPowerRatio(m, item.rg, item.rl);
}

}  // namespace tabelor
