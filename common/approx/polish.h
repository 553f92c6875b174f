#pragma once
// The product form as a polish: where an optimization has come to its answer
// by another way (the classical iteration's settle test held, or a closed
// form gave it), the product form goes on from that design to stagnation, so
// that its zeros reach what 80 bits carry; its settle test holds from the
// first pair, and the stagnation rule ends it some thirty pairs later.
//
// The classical design is taken by its zeros: between two consecutive
// extremum points of a side (and between the last one and u = 1) its
// polynomial changes sign exactly once where the targets alternate in sign,
// so that each zero is the bracketed root there and no root finder of the
// whole polynomial is asked for roots it may leave complex.

#include "common/approx/closed_form/closed_form_design.h"
#include "common/approx/product/alternating_optimization.h"
#include "common/poly/polynomial.h"

#include <functional>
#include <optional>

namespace approx {

/// The side A(w) = w^d·P(u) of degree n (its cte included) by its zeros in u,
/// one between each two of its extremum points u_1 … u_h and 1; nothing where
/// a bracket holds no sign change of P (targets that do not alternate, a
/// target 0).
std::optional<FactoredSide> zerosOfSide(const Polynomial& a, int n, int d, const std::vector<AnchoredPoint>& extrema);

/// The extremum points u = w² of the frequencies [1..h], on the nearer anchor.
std::vector<AnchoredPoint> extremumPoints(const ExtremumArray& freqs, int h);

/// X and Y of a classical design by their zeros, with the extremum points of
/// its frequencies; nothing where a side's zeros cannot be bracketed.
std::optional<FactoredState> factoredStateOf(const Polynomial& x, const Polynomial& y, const ExtremumArray& xFreqs,
                                             const ExtremumArray& yFreqs, const DesignSpecification& spec);

/// A closed-form design as the product form holds its own.
FactoredState closedFormState(const ClosedFormDesign& design, int px, int py);

/// The design in closed form of a specification whose targets are the
/// equiripple ones and whose order and zero counts have one; nothing otherwise.
std::optional<FactoredState> closedFormDesign(const DesignSpecification& spec,
                                             ClosedFormPrecision precision = ClosedFormPrecision::eightyBits);

/// X and Y of degree n expanded from a design's zeros (cte 1), and its
/// extremum frequencies [1..h]: the coefficient form of a design held by its zeros.
void expandDesign(const FactoredState& design, int n, Polynomial& x, Polynomial& y, ExtremumArray& xFreqs,
                  ExtremumArray& yFreqs);

/// The polish's settings: the program's tolerance in its settle test, no
/// progress line, a waiting key ending it.
FactoredSettings polishSettings(Real tolerance, const std::function<bool()>& keyWaiting);

/// The product form from state to stagnation; the design when the check
/// accepts it, nothing otherwise (also when a key ended it or the product form
/// could not go on).
std::optional<FactoredState> polishedDesign(const DesignSpecification& spec, FactoredState state,
                                            const FactoredSettings& settings);

/// A closed form the check accepts as it stands, else polished; nothing where
/// neither is accepted.
std::optional<FactoredState> acceptedClosedForm(const DesignSpecification& spec, const FactoredState& closedForm,
                                                const FactoredSettings& settings);

}  // namespace approx
