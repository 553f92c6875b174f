#pragma once
// Where the 80-bit steps after the optimization keep their digits, so that the
// results of the described arithmetic stand; where they do not, the same
// steps are taken on the wide real.
//
// Measured against the wide computation over Butterworth, Chebyshev, Cauer
// (odd, and even with zeros 0 and 2), inverse Chebyshev and (1, 3)
// specifications: the 80-bit poles and E(s) keep 15 to 19 digits as far as
// the optimization reaches, but the extraction of the ladder from the
// coefficients of E loses digits with the order and the sharpness: below
// 1E-16 relative up to order 7 for Butterworth, 1E-12 at Cauer 7 with 30 dB,
// 1E-5 at Cauer 9 with 1 dB / 30 dB, 4E-4 at Butterworth 15, negative elements
// from Butterworth 19. The lattices lose them more slowly, in step.
//
// The ladder analysed as a circuit tells it: the power ratio it gives at a few
// frequencies around the passband edge departs from 1 + |F/P|² by about as
// much as its elements are off (within a factor 1 to 10 over those
// specifications), and by 1E-18 … 1E-15 for a ladder extracted on the wide real.

#include "tabelor/model/table.h"

namespace tabelor {

/// A ladder whose power ratio departs from 1 + |F/P|² by more than this has
/// lost digits: its elements are off by about as much.
inline constexpr Real largestLadderDeviation = 1e-12L;

/// Where no ladder came out to check (it cannot be realized, or failed),
/// the realizations from this order on are taken as having lost digits: the
/// ladder's failure may be theirs, and the lattices lose digits from about there.
inline constexpr int firstUncheckedWideOrder = 8;

/// The largest relative difference between the ladder's power ratio and 1 + |F/P|² at a few
/// frequencies around the passband edge.
Real ladderDeviation(const TableItem& item);

/// Whether every element of the item's ladder is positive (or an absent 0) and finite.
bool ladderElementsUsable(const TableItem& item);

/// Whether the realizations of the item kept their digits: its ladder (false
/// ladderRealized when it failed) tells for the ladder and the lattices alike.
bool realizationsKeptDigits(const TableItem& item, bool ladderRealized);

}  // namespace tabelor
