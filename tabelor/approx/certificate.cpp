#include "tabelor/approx/certificate.h"

#include "common/approx/approximation_order.h"
#include "common/numeric/floating_point_traps.h"
#include "tabelor/approx/item_characteristic.h"
#include "tabelor/synthesis/ladder_response.h"
#include "tabelor/synthesis/lattice_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace tabelor {

namespace {

Real decibels(Real powerRatio) { return 10 * std::log10(powerRatio); }

/// 10^x for the grid's exponents, the same for every item: each item's grid is
/// the edge times these (a power of the extended real costs about as much as a
/// network's analysis at one frequency). The powers are the library's, as
/// each certificate took them before, not the correctly rounded ones the
/// compiler would fold the constants into (a unit of the last place apart
/// for one in ten): each exponent is hidden from it.
const std::array<Real, certificateFrequencies>& gridFactors() {
    static const std::array<Real, certificateFrequencies> factors = [] {
        std::array<Real, certificateFrequencies> f{};
        for (int i = 0; i < certificateFrequencies; ++i) {
            Real exponent = -certificateDecades + 2 * certificateDecades * i / (certificateFrequencies - 1);
            asm volatile("" : "+m"(exponent));
            f[static_cast<std::size_t>(i)] = std::pow(Real(10), exponent);
        }
        return f;
    }();
    return factors;
}

bool latticeRequested(const Parameters& params) {
    return params.realizeLattice || params.realizeCoupledLattice || params.realizeUncoupledLattice;
}

std::optional<Real> targetError(const TableItem& item, const ItemCharacteristic& k) {
    Real largest = 0;
    for (const CharacteristicSide side : {CharacteristicSide::x, CharacteristicSide::y}) {
        const auto& extrema = k.extremumFrequencies(side);
        if (!extrema) return std::nullopt;
        const std::array<Real, 21>& targets =
            side == CharacteristicSide::x ? item.xExtremumValue : item.yExtremumValue;
        for (std::size_t i = 0; i < extrema->size(); ++i) {
            const std::optional<Real> v = k.sideValue(side, (*extrema)[i]);
            if (!v || !std::isfinite(*v)) return std::nullopt;
            largest = std::max(largest, std::fabs(*v - targets[i + 1]));
        }
    }
    return largest;
}

}  // namespace

Real lossOfK(Real epsilon, Real y) {
    constexpr Real hugeDecades = 2000;
    if (y == 0) return 0;
    // Below 2^5990 (about 1E+1803) ε·y has certainly fewer than hugeDecades
    // decades and its square is within the range: the logarithms that would
    // tell it are not needed (nor taken where ε or y is no finite number).
    const bool finite = std::isfinite(y) && std::isfinite(epsilon) && epsilon != 0;
    if (finite && std::ilogb(epsilon) + std::ilogb(y) < 5990) {
        const Real k = epsilon * y;
        return decibels(1 + k * k);
    }
    const Real decades = std::log10(epsilon) + std::log10(std::fabs(y));
    if (decades > hugeDecades) return 20 * decades;
    const Real k = epsilon * y;
    return decibels(1 + k * k);
}

Real lossDeviation(Real ratio, Real expected) {
    // A broken network can give a ratio that is no power ratio.
    if (!(ratio > 0) || !std::isfinite(ratio)) return std::numeric_limits<Real>::max();
    const Real network = decibels(ratio);
    const Real difference = std::fabs(network - expected);
    if (!std::isfinite(difference)) return std::numeric_limits<Real>::max();
    if (network > certificateRelativeAboveDb && expected > certificateRelativeAboveDb) return difference / expected;
    return difference;
}

std::vector<Real> comparisonFrequencies(const ItemCharacteristic& k, Real edge, Real scale) {
    std::vector<Real> w;
    w.reserve(certificateFrequencies + 2 * approx::maxExtremumCount);
    for (const Real factor : gridFactors()) w.push_back(edge * factor);
    // The passband's extrema at w, the stopband's at 1/w; w = 0 and ∞ are left out.
    for (const CharacteristicSide side : {CharacteristicSide::x, CharacteristicSide::y}) {
        const auto& extrema = k.extremumFrequencies(side);
        if (!extrema) continue;
        for (const Real e : *extrema) {
            if (e > 0) w.push_back((side == CharacteristicSide::x ? e : 1 / e) / scale);
        }
    }
    return w;
}

bool ladderRealized(const TableItem& item) {
    for (int s = 1; s <= item.order; ++s) {
        if (item.ladderC[s] != 0 || item.ladderL[s] != 0) return true;
    }
    return false;
}

Certificate certifyItem(const TableItem& item, const Parameters& params) {
    // A design near the limits of the real (ε near 1E+2450) can take a
    // network's analysis beyond its range: such a network is as far from K as
    // can be, which lossDeviation tells from the values, not the end of the program.
    FloatingPointTrapsSuspended untrapped;
    Certificate certificate;
    const ItemCharacteristic k(item);
    certificate.fromZeros = k.fromZeros();
    certificate.maxTargetError = targetError(item, k);
    certificate.passbandEdge = k.passbandEdge();
    const Real wp = certificate.passbandEdge.value_or(1);
    // Normalized networks have their passband edge at w = 1.
    const Real scale = params.normalizeCutoff ? wp : 1;
    const Real edge = params.normalizeCutoff ? 1 : wp;

    const bool ladder = params.realizeLadder && ladderRealized(item);
    const bool lattice = latticeRequested(params) && item.lattice[1].count > 0;
    Real ladderLargest = 0, latticeLargest = 0;
    for (const Real w : comparisonFrequencies(k, edge, scale)) {
        const std::optional<Real> y = k.value(w * scale);
        if (!y) continue;  // a transmission zero: both losses infinite
        const Real expected = lossOfK(item.epsilon, *y);
        ++certificate.frequencies;
        if (ladder) ladderLargest = std::max(ladderLargest, lossDeviation(ladderPowerRatio(item, w), expected));
        if (lattice) {
            const std::optional<Real> ratio = latticePowerRatio(item, w);
            if (ratio) latticeLargest = std::max(latticeLargest, lossDeviation(*ratio, expected));
        }
    }
    if (ladder) certificate.ladderDeviationDb = ladderLargest;
    if (lattice) certificate.latticeDeviationDb = latticeLargest;
    if (ladder || lattice) certificate.maxDeviationDb = std::max(ladderLargest, latticeLargest);
    return certificate;
}

}  // namespace tabelor
