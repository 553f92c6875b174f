#pragma once
// A point held on its anchor, taken exactly onto the wide real.

#include "common/approx/product/anchored_point.h"
#include "common/numeric/precise_real.h"

namespace approx {

/// anchor + offset, exact.
inline numeric::PreciseReal preciseValue(const AnchoredPoint& u) {
    return numeric::PreciseReal(u.anchor) + numeric::PreciseReal(u.offset);
}

/// 1 − u, exact.
inline numeric::PreciseReal preciseComplement(const AnchoredPoint& u) {
    return (1 - numeric::PreciseReal(u.anchor)) - numeric::PreciseReal(u.offset);
}

}  // namespace approx
