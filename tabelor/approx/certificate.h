#pragma once
// The certificate of a computed item: how far its realized networks, analysed
// again as circuits, are from the characteristic function the optimization
// made, and how far that function is from its targets.
//
// Each network's insertion loss 10·log10(Pmax/Pload) is compared with
// A(w) = 10·log10(1 + |K(jw)|²), K(jw) = ε·α·X(w·wp)/Yr(w·wp) from the optimized
// X and Y (their zeros where the item holds them), not from the F(s) and P(s)
// the networks were built from, so that the check is not circular. The
// frequencies: 2000 logarithmically spaced from 1E-3 to 1E3 times the passband
// edge, and every extremum frequency found again on X and Y. Where both losses
// exceed 200 dB (next to a transmission zero) their difference counts relative
// to the loss.

#include "tabelor/approx/item_characteristic.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/synthesis/frequency_transformation.h"
#include "tabelor/synthesis/ladder_circuit.h"

#include <optional>
#include <vector>

namespace tabelor {

inline constexpr int certificateFrequencies = 2000;
inline constexpr Real certificateDecades = 3;  ///< each side of the passband edge
/// Above this loss in both, a difference counts relative to the loss.
inline constexpr Real certificateRelativeAboveDb = 200;
/// A network further than this from K is not the designed filter.
inline constexpr Real certificateWarningDb = 1e-6L;

struct Certificate {
    std::optional<Real> ladderDeviationDb;   ///< nothing when no ladder was realized
    std::optional<Real> latticeDeviationDb;  ///< the symmetric lattice; nothing when not realized
    std::optional<Real> maxDeviationDb;      ///< the larger of the two
    /// The largest |α·A/Br − target| at the extrema found again (the stopband's
    /// taken as α·Y/Xr, so that |K|/ε = α²/that is compared relatively);
    /// nothing when an extremum could not be found again.
    std::optional<Real> maxTargetError;
    /// wp, in the frequency of X and Y; nothing when y does not cross 1 below
    /// w = 1 (the networks are then compared around w = 1).
    std::optional<Real> passbandEdge;
    bool fromZeros = false;  ///< K taken from the zeros of a design held in product form
    int frequencies = 0;     ///< where the networks were compared

    /// A network departs from K by more than certificateWarningDb.
    bool warns() const { return maxDeviationDb && *maxDeviationDb > certificateWarningDb; }
};

/// The certificate of a computed item, its networks taken as the parameters
/// ask for them (normalizeCutoff tells the frequency scale of the networks).
Certificate certifyItem(const TableItem& item, const Parameters& params);

/// Whether the item's ladder holds a realization (a failed one is all zeros).
bool ladderRealized(const TableItem& item);

/// A ladder made from the item's (transformed to another response, its dual,
/// denormalized) analysed as a circuit at the frequencies where it answers as
/// the prototype at each of the certificate's frequencies, against
/// 10·log10(1 + |K|²) there.
struct CircuitCertificate {
    std::optional<Real> maxDeviationDb;  ///< nothing when no frequency was compared
    int frequencies = 0;

    bool warns() const { return !maxDeviationDb || *maxDeviationDb > certificateWarningDb; }
};

/// mapping in rad/s from the networks' prototype frequency (normalizeCutoff
/// tells whether its passband edge is at 1).
CircuitCertificate certifyCircuit(const TableItem& item, const Parameters& params, const LadderCircuit& network,
                                  const FrequencyMapping& mapping);

/// What a network with rounded values reaches: the largest loss in its
/// passband(s) and the least in its stopband(s), found by the same circuit
/// analysis on grids of each band and at the prototype's extrema.
struct RoundedLosses {
    Real worstPassbandDb = 0;
    Real leastStopbandDb = 0;
};

/// stopbandEdge: ws over the passband edge, as stopband_edge.h finds it.
RoundedLosses roundedCircuitLosses(const TableItem& item, const Parameters& params, const LadderCircuit& rounded,
                                   const FrequencyMapping& mapping, Real stopbandEdge);

/// The passband edge of the item's networks: 1 when the cutoff is normalized,
/// else wp from X and Y (1 where it is not found).
Real networkPassbandEdge(const TableItem& item, const Parameters& params);

// The certificate's parts, shared by its files.

/// 10·log10(1 + (ε·y)²) for y = |K|/ε, taken as 20·log10|ε·y| where (ε·y)²
/// would leave the range of the real (an ε near 1E+2450 at the top of the
/// attenuations).
Real lossOfK(Real epsilon, Real y);

/// The certificate's difference between a network's power ratio and the loss
/// expected in dB: relative to the loss above 200 dB in both; a ratio that is
/// no power ratio, or a difference beyond the reals, is as far as can be.
Real lossDeviation(Real powerRatio, Real expectedDb);

/// The frequencies compared, in the networks' frequency (w·scale is the
/// frequency of X and Y): the grid around the edge and every extremum.
std::vector<Real> comparisonFrequencies(const ItemCharacteristic& k, Real edge, Real scale);

/// What the networks are compared with at one frequency: |K|² = (ε·y)², or,
/// where that would leave the range of the real, the loss of K in dB.
struct ExpectedLoss {
    Real kSquared = 0;
    std::optional<Real> hugeDb;  ///< lossOfK where (ε·y)² is beyond the reals
};

/// The expected loss for y = |K|/ε of every frequency of one item (ε fixed).
class ExpectedLossOf {
public:
    explicit ExpectedLossOf(Real epsilon);
    ExpectedLoss operator()(Real y) const;

private:
    Real epsilon_;
    Real rangeLimit_;  ///< the |y| below which (ε·y)² is certainly within the range
};

/// The largest deviation of one network from K over the frequencies given to
/// it, in the certificate's measure (lossDeviation), gathered without a
/// logarithm per frequency. The network and K are compared as the ratio
/// ρ = ratio/(1 + |K|²), kept as ρ − 1 = ((ratio − 1) − |K|²)/(1 + |K|²):
/// the largest and the least of those give the largest |10·log10 ρ| by one
/// logarithm each, as exact as the ratio itself, where the difference of two
/// losses near 100 dB cancels to a few units of their last place. Where both
/// losses exceed 200 dB the deviation counts relative to the loss, |ln ρ|/ln(1 + |K|²):
/// each taken only where a bound on it exceeds the largest deviation so far.
/// Far from K (ρ − 1 beyond ±1/2), where the difference of the losses loses
/// nothing, and beyond the range of the real, the deviation is lossDeviation's.
class DeviationRecord {
public:
    void add(Real powerRatio, const ExpectedLoss& expected);
    /// The largest deviation in dB (relative above 200 dB); 0 where nothing was added.
    Real largest() const;

private:
    void addRelative(Real excess, Real kSquared);

    Real rise_ = 0;      ///< the largest ρ − 1 ≥ 0 compared in dB
    Real fall_ = 0;      ///< the least ρ − 1 ≤ 0 compared in dB
    Real elsewhere_ = 0; ///< the largest deviation taken one by one (relative, far from K, huge)
};

}  // namespace tabelor
