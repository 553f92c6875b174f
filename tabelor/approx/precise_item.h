#pragma once
// The steps after the optimization for a design held by its zeros, on the
// wide real: the passband edge, F(s) and P(s), E(s) and the poles, the
// transmission zeros; and what the item stores of them, rounded to 80 bits.

#include "common/approx/factored_optimization.h"
#include "common/approx/precise_characteristic.h"
#include "tabelor/approx/precise_poles.h"
#include "tabelor/model/table.h"

#include <optional>

namespace tabelor {

struct PreciseItem {
    approx::PreciseCharacteristic characteristic;
    BasicPolynomial<approx::PreciseReal> f, p;
    PrecisePoles poles;
    /// The transmission zeros [1..deg P] as the item sorts them (descending imaginary part).
    std::array<approx::PreciseReal, maxPolynomialDegree + 1> zeroRe{}, zeroIm{};
};

enum class PreciseStep { passbandEdge, poles };

/// The characteristic of the design, and its poles; nothing, with the step
/// that failed, when the passband edge or the poles cannot be found.
struct PreciseOutcome {
    std::optional<PreciseItem> item;
    PreciseStep failedStep = PreciseStep::passbandEdge;
};
PreciseOutcome computePreciseItem(const TableItem& item, const approx::FactoredState& design, bool normalize);

/// X and Y (expanded from their zeros), the extremum frequencies, F, P, E,
/// the poles and the zeros of the item, rounded to 80 bits.
void storePreciseItem(const approx::FactoredState& design, const PreciseItem& precise, TableItem& item);

}  // namespace tabelor
