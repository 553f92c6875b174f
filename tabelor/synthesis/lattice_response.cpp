#include "tabelor/synthesis/lattice_response.h"

#include "tabelor/synthesis/chain_matrix.h"

#include <algorithm>

namespace tabelor {

namespace {

/// 1/W of an arm at s: the continued fraction evaluated from its last pair;
/// 0 for an arm without elements (an open arm). Nothing for a list that is not
/// of pairs or a partial denominator that vanishes.
std::optional<Complex> armInverse(const LatticeRealization& arm, Complex s) {
    if (arm.count % 2 != 0) return std::nullopt;
    Complex inverse = 0;  // 1/(the rest); nothing past the last pair
    for (int k = arm.count - 1; k >= 1; k -= 2) {
        const Complex reactive(arm.element[k].value, arm.element[k].imagValue);
        const Complex resistive(arm.element[k + 1].value, arm.element[k + 1].imagValue);
        const Complex denominator = reactive * s + resistive + inverse;
        if (denominator == Complex(0)) return std::nullopt;
        inverse = Real(1) / denominator;
    }
    return inverse;
}

}  // namespace

std::optional<Real> latticePowerRatio(const TableItem& item, Real w) {
    if (item.lattice[1].count == 0) return std::nullopt;
    const Complex s(0, w);
    const std::optional<Complex> g1 = armInverse(item.lattice[1], s);
    const std::optional<Complex> g2 = armInverse(item.lattice[2], s);
    if (!g1 || !g2 || *g1 == *g2) return std::nullopt;
    if (std::max(std::abs(*g1), std::abs(*g2)) > latticeResolvableBalance * std::abs(*g1 - *g2)) return std::nullopt;
    // The chain matrix with Za = 1/g1 − 1 and Zb = 1/g2 − 1, multiplied through by
    // g1·g2 so that an open arm (g = 0) stays finite. The admittance basis names
    // the arms the other way round and gives the same terminated ratio.
    const Complex g = *g1, h = *g2, difference = g - h;
    ChainMatrix m;
    m.a = m.d = (g + h - Real(2) * g * h) / difference;
    m.b = Real(2) * (Real(1) - g) * (Real(1) - h) / difference;
    m.c = Real(2) * g * h / difference;
    return terminatedPowerRatio(m, 1, 1);
}

}  // namespace tabelor
