#pragma once
// The optimization of one item's characteristic function α·X(w)/Yr(w): X and
// Y in turn, one step a side, until no extremum frequency moves.

#include "common/approx/alternation.h"
#include "common/approx/factored_optimization.h"
#include "tabelor/model/table.h"

namespace tabelor {

/// The alternation as tabelor runs it: one step a side, settled when no move
/// exceeds the tolerance, a singular system or a root finding given up ending it.
approx::AlternationSettings optimizationSettings(const TableItem& item, Real tolerance);

/// Alternates until settled or a key waits (the key stays for the menu); the
/// item's polynomials and frequencies are updated in place. A step that gave
/// up (a singular system, a root finding given up) ends it.
approx::AlternationEnd optimizeItem(TableItem& item, Real tolerance);

/// Whether the alternation ended without a step giving up.
inline bool optimizationFinished(approx::AlternationEnd end) {
    return end == approx::AlternationEnd::settled || end == approx::AlternationEnd::interrupted;
}

/// The same iteration with X and Y held by their zeros, from the described
/// start and with the item's targets, on past the settle test until the
/// frequencies stagnate; design holds the result.
approx::FactoredResult optimizeItemFactored(const TableItem& item, Real tolerance, approx::FactoredState& design);

}  // namespace tabelor
