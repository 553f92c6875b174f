#pragma once
// The optimization of one item's characteristic function α·X(w)/Yr(w): X and
// Y in turn, one step a side, until no extremum frequency moves.

#include "common/approx/check/design_check.h"
#include "common/approx/classical/alternation.h"
#include "common/approx/product/alternating_optimization.h"
#include "common/shell/toolbox_solvers.h"
#include "tabelor/model/table.h"

#include <optional>

namespace tabelor {

/// Whether someone can answer the dialogs of a computation and stop it with a
/// key: unattended (batch mode), an item that would need a dialog is given up,
/// as if answered "Desistir", and an optimization ends at the limit without a keyboard.
enum class Attendance { attended, unattended };

/// The alternation as tabelor runs it: one step a side, settled when no move
/// exceeds the tolerance, a singular system or a root finding given up ending it.
approx::AlternationSettings optimizationSettings(const TableItem& item, Real tolerance,
                                                 Attendance attendance = Attendance::attended,
                                                 shell::Stalls stalls = shell::Stalls::react);

/// Where the alternation starts: the item's polynomials as they stand, or the
/// closed form loaded into them, from which it ends at its noise floor.
enum class AlternationStart { asItStands, closedForm };

/// Alternates until settled or a key waits (the key stays for the menu); the
/// item's polynomials and frequencies are updated in place. A step that gave
/// up (a singular system, a root finding given up) ends it.
approx::AlternationEnd optimizeItem(TableItem& item, Real tolerance, Attendance attendance = Attendance::attended,
                                    shell::Stalls stalls = shell::Stalls::react,
                                    AlternationStart start = AlternationStart::asItStands);

/// Whether the alternation ended without a step giving up.
inline bool optimizationFinished(approx::AlternationEnd end) {
    return end == approx::AlternationEnd::settled || end == approx::AlternationEnd::interrupted;
}

/// The item's design in closed form, where its targets are the equiripple
/// ones and its order and zero counts have one; nothing otherwise.
std::optional<approx::FactoredState> closedFormDesign(const TableItem& item);

/// X and Y of the item (expanded from the zeros) and its extremum frequencies
/// from a design held by its zeros.
void loadHeldDesign(TableItem& item, const approx::FactoredState& design);

/// The same iteration with X and Y held by their zeros, from the Chebyshev
/// start and with the item's targets, on past the settle test until the
/// frequencies stagnate; design holds the result.
approx::FactoredResult optimizeItemFactored(const TableItem& item, Real tolerance, approx::FactoredState& design);

/// What the item's design was asked to meet (the engine's design check).
approx::DesignSpecification designSpecification(const TableItem& item);

}  // namespace tabelor
