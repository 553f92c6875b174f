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

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

#include <optional>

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

}  // namespace tabelor
