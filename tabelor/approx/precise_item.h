#pragma once
// The steps after the optimization on a wide real, and what the item stores
// of them, rounded to 80 bits: for a design held by its zeros all of them
// (the passband edge, F(s) and P(s), E(s) and the poles, the transmission
// zeros); for a design the 80-bit steps computed, the poles and zeros polished
// on its own F and P, so that the realizations can be extracted there.

#include "common/approx/product/alternating_optimization.h"
#include "common/approx/product/precise_characteristic.h"
#include "common/numeric/pair_real.h"
#include "tabelor/approx/precise_poles.h"
#include "tabelor/model/table.h"

#include <optional>

namespace tabelor {

/// What the realizations are extracted from, on reals of type T: F and P with
/// their constants, the poles and E, the transmission zeros [1..deg P] as the
/// item sorts them (descending imaginary part).
template <class T>
struct WideRealization {
    BasicPolynomial<T> f, p;
    WidePoles<T> poles;
    std::array<T, maxPolynomialDegree + 1> zeroRe{}, zeroIm{};
};

struct PreciseItem {
    approx::PreciseCharacteristic characteristic;
    WideRealization<numeric::PreciseReal> realization;
};

enum class PreciseStep { passbandEdge, poles };

/// The characteristic of the design, and its poles; nothing, with the step
/// that failed, when the passband edge or the poles cannot be found.
struct PreciseOutcome {
    std::optional<PreciseItem> item;
    PreciseStep failedStep = PreciseStep::passbandEdge;
};
PreciseOutcome computePreciseItem(const TableItem& item, const approx::FactoredState& design, bool normalize);

/// The realizations' inputs of an item the 80-bit steps computed: its F and P
/// as they are (exact on the wide real), its poles and zeros polished on them,
/// E from the poles. Nothing when a polish fails.
template <class T>
std::optional<WideRealization<T>> realizationInputs(const TableItem& item);

/// The poles, E and zeros of the item from the wide ones, rounded to 80 bits.
template <class T>
void storePoles(const WideRealization<T>& wide, TableItem& item);

/// X and Y (expanded from their zeros), the extremum frequencies, F, P, E,
/// the poles and the zeros of the item, rounded to 80 bits.
void storePreciseItem(const approx::FactoredState& design, const PreciseItem& precise, TableItem& item);

}  // namespace tabelor
