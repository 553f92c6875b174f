#pragma once
// The table computation behind keys C and U: for each item, in a fixed order,
// the optimization of X(w) and Y(w), F(s) and P(s), E(s) and the poles, the
// transmission zeros, the ladder and the lattices.

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/synthesis/ladder.h"

namespace tabelor {

/// Whether someone can answer the dialogs of a computation: unattended (batch
/// mode), an item that would need one is given up, as if answered "Desistir".
enum class Attendance { attended, unattended };

/// Computes one item, number its place in the table (shown in the progress). On
/// return abortFlag is true when the optimization did not finish; otherwise the
/// item holds a complete result (a realization that failed is left empty). The
/// ladder takes its zeros in zeroOrder.
void computeItem(TableItem& item, int number, const Parameters& params,
                 ZeroOrder zeroOrder = ZeroOrder::automatic, Attendance attendance = Attendance::attended);
/// Key C: computes items 1..count in order; tableComputed tells whether the
/// items hold the results of a computation (their optimizations start from
/// them) and afterwards whether all items succeeded.
void computeTable(FilterTable& table, const Parameters& params, bool& tableComputed,
                  Attendance attendance = Attendance::attended);
/// Key U: asks for an item number and recomputes that item, the ladder asking for
/// the zero of each step.
void recomputeItem(FilterTable& table, const Parameters& params);

}  // namespace tabelor
