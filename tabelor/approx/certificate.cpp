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
#include <numbers>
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

ExpectedLossOf::ExpectedLossOf(Real epsilon) : epsilon_(epsilon), rangeLimit_(0) {
    // lossOfK squares ε·y where ilogb(ε) + ilogb(y) < 5990: for |y| below
    // 2^(5990 − ilogb ε), the same test without a logarithm per frequency.
    if (std::isfinite(epsilon) && epsilon != 0) {
        const int limitExponent = 5990 - std::ilogb(epsilon);
        rangeLimit_ = limitExponent > std::numeric_limits<Real>::max_exponent
                          ? std::numeric_limits<Real>::infinity()
                          : std::ldexp(Real(1), limitExponent);
    }
}

ExpectedLoss ExpectedLossOf::operator()(Real y) const {
    ExpectedLoss expected;
    if (std::fabs(y) < rangeLimit_) {
        const Real k = epsilon_ * y;
        expected.kSquared = k * k;
    } else {
        expected.hugeDb = lossOfK(epsilon_, y);
    }
    return expected;
}

namespace {

constexpr Real decibelsPerNeper = 10 / std::numbers::ln10_v<Real>;  ///< 10·log10 x = this·ln x
/// 1 + |K|² above this in both: 200 dB, where deviations count relative to the loss.
constexpr Real relativeAboveRatio = 1e20L;
/// Beyond this |ρ − 1| the two losses stand apart and their difference is exact enough.
constexpr Real farFromK = 0.5L;

}  // namespace

void DeviationRecord::add(Real ratio, const ExpectedLoss& expected) {
    if (expected.hugeDb) {
        elsewhere_ = std::max(elsewhere_, lossDeviation(ratio, *expected.hugeDb));
        return;
    }
    const Real k2 = expected.kSquared;
    const Real excess = ((ratio - 1) - k2) / (1 + k2);  // ρ − 1, where ratio − 1 is exact in the passband
    if (!(std::fabs(excess) <= farFromK)) {
        // Far from K, or no power ratio at all (lossDeviation tells it).
        elsewhere_ = std::max(elsewhere_, lossDeviation(ratio, decibels(1 + k2)));
        return;
    }
    if (ratio > relativeAboveRatio && 1 + k2 > relativeAboveRatio) {
        addRelative(excess, k2);
        return;
    }
    rise_ = std::max(rise_, excess);
    fall_ = std::min(fall_, excess);
}

void DeviationRecord::addRelative(Real excess, Real k2) {
    // |ln(1 + x)| ≤ x for x ≥ 0 and ≤ −x/(1 + x) below; ln(1 + |K|²) > ln 1E20.
    static const Real logOfRelativeAbove = std::log(relativeAboveRatio);
    const Real bound = (excess >= 0 ? excess : -excess / (1 + excess)) / logOfRelativeAbove;
    // What the deviations in dB reach at least: ln(1 + x) ≥ x/(1 + x).
    const Real inDbAtLeast = decibelsPerNeper * std::max(rise_ / (1 + rise_), -fall_);
    constexpr Real margin = 1 + 1e-12L;  // for the rounding of the bound and of the deviation
    if (bound * margin <= std::max(elsewhere_, inDbAtLeast)) return;
    elsewhere_ = std::max(elsewhere_, std::fabs(std::log1p(excess)) / std::log(1 + k2));
}

Real DeviationRecord::largest() const {
    const Real inDb = decibelsPerNeper * std::max(std::log1p(rise_), -std::log1p(fall_));
    return std::max(inDb, elsewhere_);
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
    const ExpectedLossOf expectedLoss(item.epsilon);
    DeviationRecord ladderRecord, latticeRecord;
    for (const Real w : comparisonFrequencies(k, edge, scale)) {
        const std::optional<Real> y = k.value(w * scale);
        if (!y) continue;  // a transmission zero: both losses infinite
        const ExpectedLoss expected = expectedLoss(*y);
        ++certificate.frequencies;
        if (ladder) ladderRecord.add(ladderPowerRatio(item, w), expected);
        if (lattice) {
            const std::optional<Real> ratio = latticePowerRatio(item, w);
            if (ratio) latticeRecord.add(*ratio, expected);
        }
    }
    const Real ladderLargest = ladderRecord.largest(), latticeLargest = latticeRecord.largest();
    if (ladder) certificate.ladderDeviationDb = ladderLargest;
    if (lattice) certificate.latticeDeviationDb = latticeLargest;
    if (ladder || lattice) certificate.maxDeviationDb = std::max(ladderLargest, latticeLargest);
    return certificate;
}

}  // namespace tabelor
