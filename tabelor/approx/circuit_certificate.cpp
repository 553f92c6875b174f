// The certificate of the networks made from an item's ladder for the bench:
// transformed to another response, its dual, denormalized, and the cost of
// rounding their elements.

#include "tabelor/approx/certificate.h"

#include "common/numeric/floating_point_traps.h"
#include "tabelor/synthesis/circuit_response.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabelor {

namespace {

/// Passband and stopband grids of the prototype's frequency, each this fine.
constexpr int bandGridPoints = 2000;

/// The networks' prototype frequency: w·scale is the frequency of X and Y.
struct PrototypeFrequency {
    Real wp, scale, edge;

    PrototypeFrequency(const ItemCharacteristic& k, const Parameters& params) {
        wp = k.passbandEdge().value_or(1);
        scale = params.normalizeCutoff ? wp : 1;
        edge = params.normalizeCutoff ? 1 : wp;
    }
};

/// The loss of a network at w in dB, or nothing where it is no power ratio
/// (a resonance hit exactly).
std::optional<Real> circuitLoss(const LadderCircuit& network, Real w) {
    const Real ratio = circuitPowerRatio(network, w);
    if (!(ratio > 0) || !std::isfinite(ratio)) return std::nullopt;
    return 10 * std::log10(ratio);
}

/// The prototype frequencies of one side's extrema within [from, to].
void addExtrema(std::vector<Real>& omegas, const ItemCharacteristic& k, CharacteristicSide side,
                const PrototypeFrequency& f, Real from, Real to) {
    const auto extrema = k.extremumFrequencies(side);
    if (!extrema) return;
    for (const Real e : *extrema) {
        if (!(e > 0)) continue;
        const Real omega = (side == CharacteristicSide::x ? e : 1 / e) / f.scale;
        if (omega >= from && omega <= to) omegas.push_back(omega);
    }
}

}  // namespace

Real networkPassbandEdge(const TableItem& item, const Parameters& params) {
    const ItemCharacteristic k(item);
    return PrototypeFrequency(k, params).edge;
}

CircuitCertificate certifyCircuit(const TableItem& item, const Parameters& params, const LadderCircuit& network,
                                  const FrequencyMapping& mapping) {
    // As for the item's networks: a circuit analysed beyond the reals is as
    // far from K as can be, which lossDeviation tells.
    FloatingPointTrapsSuspended untrapped;
    const ItemCharacteristic k(item);
    const PrototypeFrequency f(k, params);
    CircuitCertificate certificate;
    const ExpectedLossOf expectedLoss(item.epsilon);
    DeviationRecord record;
    for (const Real omega : comparisonFrequencies(k, f.edge, f.scale)) {
        const std::optional<Real> y = k.value(omega * f.scale);
        if (!y) continue;  // a transmission zero: both losses infinite
        const ExpectedLoss expected = expectedLoss(*y);
        for (const Real w : mapping.networkFrequencies(omega)) {
            ++certificate.frequencies;
            record.add(circuitPowerRatio(network, w), expected);
        }
    }
    if (certificate.frequencies > 0) certificate.maxDeviationDb = record.largest();
    return certificate;
}

RoundedLosses roundedCircuitLosses(const TableItem& item, const Parameters& params, const LadderCircuit& rounded,
                                   const FrequencyMapping& mapping, Real stopbandEdge) {
    FloatingPointTrapsSuspended untrapped;  // as certifyCircuit
    const ItemCharacteristic k(item);
    const PrototypeFrequency f(k, params);
    const Real stopbandStart = f.edge * stopbandEdge;
    std::vector<Real> passband, stopband;
    for (int i = 1; i <= bandGridPoints; ++i) {
        passband.push_back(f.edge * i / bandGridPoints);
        stopband.push_back(stopbandStart * std::pow(Real(10), Real(3) * (i - 1) / (bandGridPoints - 1)));
    }
    addExtrema(passband, k, CharacteristicSide::x, f, 0, f.edge);
    addExtrema(stopband, k, CharacteristicSide::y, f, stopbandStart, std::numeric_limits<Real>::infinity());
    RoundedLosses losses{0, std::numeric_limits<Real>::infinity()};
    for (const Real omega : passband)
        for (const Real w : mapping.networkFrequencies(omega))
            if (const auto a = circuitLoss(rounded, w)) losses.worstPassbandDb = std::max(losses.worstPassbandDb, *a);
    for (const Real omega : stopband)
        for (const Real w : mapping.networkFrequencies(omega))
            if (const auto a = circuitLoss(rounded, w)) losses.leastStopbandDb = std::min(losses.leastStopbandDb, *a);
    return losses;
}

}  // namespace tabelor
