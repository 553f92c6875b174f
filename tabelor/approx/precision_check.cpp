#include "tabelor/approx/precision_check.h"

#include "tabelor/synthesis/ladder_response.h"
#include "tabelor/synthesis/lattice_element.h"
#include "tabelor/synthesis/lattice_response.h"

#include <cmath>
#include <complex>
#include <limits>
#include <optional>

namespace tabelor {

namespace {

std::complex<Real> valueAt(const Polynomial& p, std::complex<Real> s) {
    std::complex<Real> v = 0;
    for (int i = p.degree; i >= 0; --i) v = v * s + p.a[i];
    return v * p.cte;
}

/// The test frequencies: around the passband edge, where the realizations' digits show.
constexpr Real checkFrequencies[] = {0.3L, 0.7L, 1.0L, 1.2L, 1.5L, 2.0L, 3.0L};
// The lattice only in the passband: in the stopband its response is the small
// difference of its two arms, which no rounding of the elements carries.
constexpr Real passbandFrequencies[] = {0.3L, 0.7L, 0.9L, 1.0L};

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
    for (const Real w : passbandFrequencies) {
        const std::complex<Real> s(0, w);
        const std::complex<Real> p = valueAt(item.polyP, s);
        if (p == std::complex<Real>(0)) continue;
        const std::optional<Real> ratio = latticePowerRatio(item, w);
        if (!ratio) return std::numeric_limits<Real>::infinity();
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
