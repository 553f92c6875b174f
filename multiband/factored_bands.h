#pragma once
// The band-after-band optimization with every band held by its zeros (the
// product form): the same steps as the coefficient form — the extrema of X/Y
// in the band, then the band's factor through the prescribed values there —
// with the extrema found in their brackets and the factor as the zeros and
// constant of its interpolant, so that no root finder or linear system can
// give up. Band a's extrema, in frequency order:
//   - its fixed ones: w = 0 (band 1 without zeros at the origin), the lower
//     edge (a later band), the upper edge (all but the last band);
//   - one between each two consecutive zeros of the band, where
//     g = d/du log|X/Y| runs from ±∞ to ∓∞;
//   - band 1 with zeros at the origin: one between w = 0 and its first zero;
//   - the last band: one beyond its last zero, towards w = ∞.
// Past the settle test the passes go on until the extremum frequencies stagnate.

#include "common/approx/product/grouped_ratio.h"
#include "common/approx/settle_check.h"
#include "multiband/state.h"

#include <optional>
#include <string>

namespace multiband {

/// The design held by its zeros, with each band's last extrema (the starts of
/// its next step).
struct HeldBands {
    approx::FactoredRatio ratio;                              ///< group i − 1 is band i's factor
    std::vector<std::vector<approx::AnchoredPoint>> extrema;  ///< [i − 1]: band i's, none before its first step
};

/// The first approximation by its zeros: band i's zeros at
/// w_j = lo + (j − 0.5)·(hi − lo)/m, each held on the nearer edge, every constant 1.
HeldBands initialHeldBands(const MultibandState& state);

/// The classical design by its zeros, to be polished: each band's factor's
/// zeros in u, one between each two of its extremum frequencies (where the
/// factor changes sign), on the nearer edge; its constant; no extrema yet
/// (the band's frequencies are the starts). Nothing where a bracket holds no
/// sign change.
std::optional<HeldBands> classicalHeldBands(const MultibandState& state);

struct FactoredBandStep {
    bool ok = false;
    bool settled = false;
    Real largestMove = 0;  ///< of an extremum frequency, in w
    std::string reason;    ///< when not ok
};

/// One step on band a (with zeros): its extrema into extremumFreq, with the
/// settle test given and its progress line, then its zeros and constant anew.
FactoredBandStep factoredBandStep(MultibandState& state, HeldBands& design, int a, const approx::SettleTest& settle);

enum class FactoredBandsEnd {
    converged,    ///< settled on every band in one pass, then stagnated
    interrupted,  ///< a key is waiting (it stays for the menu)
    stepLimit,    ///< not converged within the step limit
    failed,       ///< a step could not be made (see reason)
};

struct FactoredBandsResult {
    FactoredBandsEnd end = FactoredBandsEnd::failed;
    int steps = 0;   ///< band steps taken
    std::string reason;
};

/// Passes over the bands, iterationsPerBand steps each (fewer when a band
/// settles), until the rule above holds, a key is waiting or stepLimit band
/// steps were taken; the band steps' settle test is the program's (its
/// progress line) unless one is given (a polish's, without one).
FactoredBandsResult optimizeBandsFactored(MultibandState& state, HeldBands& design, int stepLimit,
                                          const std::optional<approx::SettleTest>& settle = std::nullopt);

/// The band factors, polyX and polyY (and the registers X and Y) from the
/// design, expanded on the wide real and rounded once.
void storeHeldDesign(MultibandState& state, const approx::FactoredRatio& design);

}  // namespace multiband
