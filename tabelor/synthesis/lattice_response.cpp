#include "tabelor/synthesis/lattice_response.h"

#include "tabelor/synthesis/chain_matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabelor {

namespace {

/// 1/z as the complex division of the library computes it (Smith's method,
/// with its own order of operations where the smaller part is zero), without
/// the call: the same bits for parts between 1E-1000 and 1E+1000 in modulus,
/// where the library's scalings by powers of two change nothing; nothing
/// elsewhere, where the library's division decides.
std::optional<Complex> smithReciprocal(Complex z) {
    const Real c = z.real(), d = z.imag();
    const Real larger = std::max(std::fabs(c), std::fabs(d));
    if (!(larger > 1e-1000L && larger < 1e1000L)) return std::nullopt;
    const Real a = 1, b = 0;  // the numerator, as the library takes it
    constexpr Real smallest = std::numeric_limits<Real>::min();
    Real x, y;
    if (std::fabs(c) < std::fabs(d)) {
        const Real ratio = c / d;
        const Real denominator = c * ratio + d;
        if (std::fabs(ratio) > smallest) {
            x = (a * ratio + b) / denominator;
            y = (b * ratio - a) / denominator;
        } else if (ratio == 0) {
            x = (c * (a / d) + b) / denominator;
            y = (c * (b / d) - a) / denominator;
        } else {
            return std::nullopt;
        }
    } else {
        const Real ratio = d / c;
        const Real denominator = d * ratio + c;
        if (std::fabs(ratio) > smallest) {
            x = (b * ratio + a) / denominator;
            y = (b - a * ratio) / denominator;
        } else if (ratio == 0) {
            x = (a + d * (b / c)) / denominator;
            y = (b - d * (a / c)) / denominator;
        } else {
            return std::nullopt;
        }
    }
    return Complex(x, y);
}

/// 1/z: the library's division where the inlined one does not reach.
Complex reciprocal(Complex z) {
    if (const std::optional<Complex> r = smithReciprocal(z)) return *r;
    return Real(1) / z;
}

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
        inverse = reciprocal(denominator);
    }
    return inverse;
}

/// Whether the arms' difference is resolved: max(|g1|, |g2|) ≤ balance·|g1 − g2|.
bool resolvedByModuli(Complex g1, Complex g2) {
    return !(std::max(std::abs(g1), std::abs(g2)) > latticeResolvableBalance * std::abs(g1 - g2));
}

/// The same, the moduli (each a hypotenuse) taken only where their squares,
/// at a fraction of the cost, leave it open: those err by a few units of the
/// last place, far within the margin. Squares of parts up to 1E+1000 stay
/// within the range of the real.
bool resolvable(Complex g1, Complex g2) {
    constexpr Real margin = 1e-12L;
    const auto moderate = [](Complex z) { return std::fabs(z.real()) < 1e1000L && std::fabs(z.imag()) < 1e1000L; };
    if (!moderate(g1) || !moderate(g2)) return resolvedByModuli(g1, g2);
    const Real larger = std::max(std::norm(g1), std::norm(g2));
    const Real bound = latticeResolvableBalance * latticeResolvableBalance * std::norm(g1 - g2);
    if (std::isnormal(larger) && std::isnormal(bound)) {
        if (larger < bound * (1 - margin)) return true;
        if (larger > bound * (1 + margin)) return false;
    }
    return resolvedByModuli(g1, g2);
}

}  // namespace

std::optional<Real> latticePowerRatio(const TableItem& item, Real w) {
    if (item.lattice[1].count == 0) return std::nullopt;
    const Complex s(0, w);
    const std::optional<Complex> g1 = armInverse(item.lattice[1], s);
    const std::optional<Complex> g2 = armInverse(item.lattice[2], s);
    if (!g1 || !g2 || *g1 == *g2) return std::nullopt;
    if (!resolvable(*g1, *g2)) return std::nullopt;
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
