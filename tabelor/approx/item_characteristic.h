#pragma once
// The characteristic function of a computed item, y(w) = α·X(w)/Yr(w) =
// K(jw)/ε in the frequency of the optimization, taken from the optimized X
// and Y alone (never from F(s) and P(s)): from the zeros of the design where
// the item holds them, else from the coefficients of X and Y.
//
// Each side is the function the optimization shaped, α·A(v)/Br(v) for v in
// [0, 1]: A = X, B = Y in the passband; A = Y, B = X for the stopband, where
// y(w) = α²/(α·Y(1/w)/Xr(1/w)). Both halves are so evaluated on [0, 1].

#include "tabelor/model/table.h"

#include <optional>
#include <vector>

namespace tabelor {

enum class CharacteristicSide { x, y };

class ItemCharacteristic {
public:
    explicit ItemCharacteristic(const TableItem& item);

    /// Whether the values come from the zeros of a design held in product form.
    bool fromZeros() const { return design_.has_value(); }

    /// α·A(v)/Br(v) of one side, 0 ≤ v ≤ 1; nothing where Br vanishes.
    std::optional<Real> sideValue(CharacteristicSide side, Real v) const;
    /// y(w), w > 0; nothing at a transmission zero (where y is infinite).
    std::optional<Real> value(Real w) const;

    /// The extremum frequencies of a side, found again on the final X and Y
    /// (the item's stored ones were found on the X and Y of the step before),
    /// [0..h−1]; w = 0 is the first where the side has no zero at the origin.
    /// Nothing when one cannot be bracketed. Found once for each side and kept.
    const std::optional<std::vector<Real>>& extremumFrequencies(CharacteristicSide side) const;

    /// The passband edge wp < 1 where y first reaches 1 coming down from w = 1
    /// (the frequency that the normalization moves to w = 1), between the last
    /// passband extremum and 1. Nothing when y does not cross 1 there.
    std::optional<Real> passbandEdge() const;

private:
    std::optional<std::vector<Real>> findExtremumFrequencies(CharacteristicSide side) const;

    const TableItem& item_;
    std::optional<approx::FactoredState> design_;
    /// The extrema of X and Y as found (the certificate, the passband edge and
    /// the target errors all ask for them): each side searched once.
    mutable std::optional<std::optional<std::vector<Real>>> extrema_[2];
};

/// Whether a design held by its zeros is the one the item's X and Y were expanded from.
bool heldDesignMatches(const TableItem& item);

}  // namespace tabelor
