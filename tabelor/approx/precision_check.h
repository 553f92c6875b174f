#pragma once
// Where the 80-bit steps after the optimization keep their digits, so that the
// results of the 80-bit arithmetic stand; where they do not, the same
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

/// A realization whose response departs from the one it realizes by more than
/// this (relative) has lost digits: its elements are off by about as much.
inline constexpr Real largestRealizationDeviation = 1e-12L;

/// A realization that failed from this order on may have failed for its lost
/// digits: a wider real tries it again.
inline constexpr int firstUncheckedWideOrder = 8;

/// The largest relative difference between the ladder's power ratio and 1 + |F/P|² at a few
/// frequencies around the passband edge.
Real ladderDeviation(const TableItem& item);

/// Whether every element of the item's ladder is positive (or an absent 0) and finite.
bool ladderElementsUsable(const TableItem& item);

/// The largest relative difference between P(jw)/E(jw) as the symmetric lattice
/// realizes it and as the item's P and poles give it, at the same frequencies.
Real latticeDeviation(const TableItem& item);

/// Whether the item's ladder (realized false: it failed) kept its digits.
bool ladderKeptDigits(const TableItem& item, bool realized);

/// Whether the item's lattices (realized false: they failed) kept their digits.
bool latticesKeptDigits(const TableItem& item, bool realized);

}  // namespace tabelor
