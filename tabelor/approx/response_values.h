#pragma once
// The three responses of a table item at one frequency: the characteristic
// function, the gain and the group delay.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"
#include "tabelor/model/table.h"

namespace tabelor {

/// Stands for a value the arithmetic cannot give (a pole of the response hit
/// exactly): far beyond every plot, so that a plot clamps it to its border.
inline constexpr Real offScale = 1e30L;

/// Kind 1: α·X(w)/Yr(w), |v| up to 1 as it is and beyond it 1 + log10|v|, with its sign.
Real characteristicValue(const TableItem& item, Real w);
/// Kind 2: 20·log10|P(jw)/E(jw)|, each squared magnitude at least 1E-20.
Real gainValue(const TableItem& item, Real w);
/// Kind 3: Re E′(jw)/E(jw), the group delay in seconds.
Real groupDelayValue(const Polynomial& e, const Polynomial& derivative, Real w);

}  // namespace tabelor
