#include "tabelor/approx/precision_check.h"

#include "common/numeric/pair_real.h"

#include "tabelor/synthesis/ladder_response.h"
#include "tabelor/synthesis/lattice_element.h"
#include "tabelor/synthesis/lattice_response.h"

#include <cmath>
#include <complex>
#include <limits>
#include <optional>

namespace tabelor {

namespace {

/// p(s), the reference the realizations are checked against: exact to 1E-14 of
/// its own size at least. Horner's rule in 80 bits errs by up to 2nε·Σ|a_i||s|^i,
/// which near the clustered zeros of a high-order F (order 13 at 1 dB / 20 dB:
/// 10 % at the passband edge) dwarfs the value; there the coefficients, exact
/// as they stand, are evaluated on the pair real.
std::complex<Real> valueAt(const Polynomial& p, std::complex<Real> s) {
    std::complex<Real> v = 0;
    Real magnitude = 0;
    const Real r = std::abs(s);
    for (int i = p.degree; i >= 0; --i) {
        v = v * s + p.a[i];
        magnitude = magnitude * r + std::fabs(p.a[i]);
    }
    const Real roundingBound = 2 * (p.degree + 1) * std::numeric_limits<Real>::epsilon();
    if (roundingBound * magnitude <= 1e-14L * std::abs(v)) return v * p.cte;
    using Pair = std::complex<numeric::PairReal>;
    const Pair z(s.real(), s.imag());
    Pair w(0);
    for (int i = p.degree; i >= 0; --i) w = w * z + Pair(p.a[i]);
    return std::complex<Real>(static_cast<Real>(w.real()), static_cast<Real>(w.imag())) * p.cte;
}

/// The test frequencies: around the passband edge, where the realizations' digits show.
constexpr Real checkFrequencies[] = {0.3L, 0.7L, 1.0L, 1.2L, 1.5L, 2.0L, 3.0L};

bool impedanceFamily(const LatticeElement& e) { return !e.name.empty() && (e.name[0] == 'L' || e.name[0] == 'R'); }
bool termInS(const LatticeElement& e) { return !e.name.empty() && (e.name[0] == 'L' || e.name[0] == 'C'); }

/// The part of each element of an arm that the lossless arms make zero, as a
/// fraction of the arm's largest element: the imaginary part of an L or C; for
/// the constants after the first level (whose constant is the termination), the whole value
/// at odd orders and the real part at even ones (whose arms carry −j).
Real largestVanishingPart(const LatticeRealization& arm, bool oddOrder) {
    Real scale = 0;
    for (int k = 1; k <= arm.count; ++k) scale = std::max(scale, std::abs(elementValue(arm.element[k])));
    if (scale == 0) return 0;
    Real largest = 0;
    const bool firstLevelImpedance = impedanceFamily(arm.element[1]);
    bool pastFirstLevel = false;
    for (int k = 1; k <= arm.count; ++k) {
        const LatticeElement& e = arm.element[k];
        pastFirstLevel = pastFirstLevel || impedanceFamily(e) != firstLevelImpedance;
        Real part;
        if (termInS(e)) {
            part = std::fabs(e.imagValue);
        } else if (!pastFirstLevel) {
            continue;  // the termination
        } else {
            part = oddOrder ? std::abs(elementValue(e)) : std::fabs(e.value);
        }
        largest = std::max(largest, part / scale);
    }
    return largest;
}

}  // namespace

Real ladderDeviation(const TableItem& item) {
    Real largest = 0;
    for (const Real w : checkFrequencies) {
        const std::complex<Real> s(0, w);
        const std::complex<Real> p = valueAt(item.polyP, s);
        if (p == std::complex<Real>(0)) continue;
        const Real expected = 1 + std::norm(valueAt(item.polyF, s) / p);
        largest = std::max(largest, std::fabs(ladderPowerRatio(item, w) / expected - 1));
    }
    return largest;
}

bool ladderElementsUsable(const TableItem& item) {
    for (int s = 1; s <= item.order; ++s) {
        for (const Real value : {item.ladderC[s], item.ladderL[s]}) {
            if (!std::isfinite(value) || value < 0) return false;
        }
    }
    return true;
}

Real latticeDeviation(const TableItem& item) {
    Real largest = 0;
    for (const Real w : checkFrequencies) {
        const std::complex<Real> s(0, w);
        const std::complex<Real> p = valueAt(item.polyP, s);
        if (p == std::complex<Real>(0)) continue;
        const std::optional<Real> ratio = latticePowerRatio(item, w);
        // Past the passband the arms may balance beyond what any rounding of
        // their elements resolves: such a frequency tells nothing.
        if (!ratio) {
            if (w <= 1) return std::numeric_limits<Real>::infinity();
            continue;
        }
        const Real expected = 1 + std::norm(valueAt(item.polyF, s) / p);
        largest = std::max(largest, std::fabs(*ratio / expected - 1));
    }
    return largest;
}

bool ladderKeptDigits(const TableItem& item, bool realized) {
    if (!realized) return item.order < firstUncheckedWideOrder;
    return ladderElementsUsable(item) && ladderDeviation(item) <= largestRealizationDeviation;
}

bool latticesKeptDigits(const TableItem& item, bool realized) {
    if (!realized) return item.order < firstUncheckedWideOrder;
    const bool odd = item.order % 2 != 0;
    for (int arm = 1; arm <= 2; ++arm) {
        if (!(largestVanishingPart(item.lattice[arm], odd) <= largestRealizationDeviation)) return false;
    }
    const Real deviation = latticeDeviation(item);
    return std::isfinite(deviation) && deviation <= largestRealizationDeviation;
}

}  // namespace tabelor
