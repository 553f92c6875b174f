#pragma once
// The poles, E and transmission zeros of an item the 80-bit steps computed,
// polished on the pair real and on the 100-digit real from the item's own F
// and P (exact on both), each computed once and only when asked for. The 80-bit
// pole finder deflates as it goes and loses digits on clustered roots (Cauer
// and Chebyshev from order 7 on: up to 4E-15 relative at order 9, 2E-13 at
// Chebyshev 11); one Newton step on the undeflated Feldtkeller polynomial in
// the pair real tells how far each root is from its own polynomial's.

#include "common/numeric/pair_real.h"
#include "common/numeric/precise_real.h"
#include "tabelor/approx/precise_item.h"
#include "tabelor/model/table.h"

#include <optional>

namespace tabelor {

/// A root whose first Newton move on its undeflated polynomial is larger than
/// this (relative) has lost digits in the 80-bit root finding.
inline constexpr Real largestRootMove = 1e-16L;

/// Below this order the 80-bit root finders keep the roots within 2E-17
/// (measured over Butterworth, Chebyshev, inverse Chebyshev and Cauer tables at
/// 0.1 to 3 dB and 20 to 100 dB): they are not checked.
inline constexpr int firstCheckedRootOrder = 7;

/// Whether every pole (on F·F(−s) + P·P(−s) in s²) and every transmission zero
/// (on P) of the item is where its polynomial has it, to largestRootMove.
bool rootsKeptDigits(const TableItem& item);

class PolishedRoots {
public:
    explicit PolishedRoots(const TableItem& item) : item_(item) {}

    /// On the pair real; nothing when a polish fails.
    const WideRealization<numeric::PairReal>* pair();
    /// On the 100-digit real; nothing when a polish fails.
    const WideRealization<numeric::PreciseReal>* precise();
    /// The item with its poles, E and zeros replaced by the pair ones rounded
    /// to 80 bits; nothing when they do not polish.
    const TableItem* polishedItem();

    /// The polished poles, E and zeros (the widest computed) into the item.
    void storeInto(TableItem& item) const;

private:
    const TableItem& item_;
    bool pairTried_ = false, preciseTried_ = false;
    std::optional<WideRealization<numeric::PairReal>> pair_;
    std::optional<WideRealization<numeric::PreciseReal>> precise_;
    std::optional<TableItem> polishedItem_;
};

}  // namespace tabelor
