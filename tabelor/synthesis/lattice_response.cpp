#include "tabelor/synthesis/lattice_response.h"

#include "tabelor/synthesis/complex_value.h"

#include <algorithm>
#include <cmath>
#include <complex>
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

/// 1/W of an arm at s = jw: the continued fraction evaluated from its last
/// pair, in real arithmetic: each pair's (k1·jw + k0) taken part by part, the
/// same bits as the complex product for finite values, at less cost;
/// 0 for an arm without elements (an open arm). Nothing for a list that is not
/// of pairs or a partial denominator that vanishes.
std::optional<Complex> armInverse(const LatticeRealization& arm, Real w) {
    if (arm.count % 2 != 0) return std::nullopt;
    Real re = 0, im = 0;  // 1/(the rest); nothing past the last pair
    for (int k = arm.count - 1; k >= 1; k -= 2) {
        const LatticeElement& reactive = arm.element[k];
        const LatticeElement& resistive = arm.element[k + 1];
        const Real c = -reactive.imagValue * w + resistive.value + re;
        const Real d = reactive.value * w + resistive.imagValue + im;
        if (c == 0 && d == 0) return std::nullopt;
        const Complex inverse = reciprocal(Complex(c, d));
        re = inverse.real();
        im = inverse.imag();
    }
    return Complex(re, im);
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
    const std::optional<Complex> g1 = armInverse(item.lattice[1], w);
    const std::optional<Complex> g2 = armInverse(item.lattice[2], w);
    if (!g1 || !g2 || *g1 == *g2) return std::nullopt;
    if (!resolvable(*g1, *g2)) return std::nullopt;
    // Between unit terminations Vg/V2 = 2/(g1 − g2) (the chain matrix with
    // Za = 1/g1 − 1, Zb = 1/g2 − 1 multiplied through by g1·g2, an open arm
    // g = 0 included), so Pmax/Pload = |Vg/V2|²/4 = 1/|g1 − g2|².
    const Complex difference = *g1 - *g2;
    const Real squared = std::norm(difference);
    if (std::isnormal(squared)) return 1 / squared;
    const Real inverse = 1 / std::abs(difference);  // parts beyond the range of their squares
    return inverse * inverse;
}

}  // namespace tabelor
