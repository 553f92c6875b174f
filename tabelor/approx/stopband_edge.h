#pragma once
// The stopband edge of a computed item: the lowest frequency above the
// passband edge at which the attenuation, from the optimized X and Y, reaches
// Amin. Dips within the certificate's tolerance below Amin further on (the
// stopband's minima meet Amin to its last digits) do not move it.

#include "tabelor/approx/item_characteristic.h"
#include "tabelor/model/table.h"

#include <optional>

namespace tabelor {

/// Frequencies searched, relative to the passband edge: finely up to 1E3, more
/// coarsely beyond, up to the largest frequency the polynomials take.
inline constexpr Real stopbandSearchFineEnd = 1e3L;
inline constexpr Real stopbandSearchEnd = 1e60L;

/// 10·log10(1 + |K|²) at w·wp, w relative to the passband edge wp (infinite
/// at a transmission zero; no overflow where |K| is beyond the squares).
Real characteristicLoss(const TableItem& item, const ItemCharacteristic& k, Real wp, Real w);

/// ws over the passband edge (> 1); nothing when Amin is not reached within
/// the search, or the passband edge is not found.
std::optional<Real> stopbandEdge(const TableItem& item);

}  // namespace tabelor
