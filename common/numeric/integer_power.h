#pragma once
// w^n for a small integer n ≥ 0 by repeated multiplication: defined at w = 0
// and exact in the order the polynomial arithmetic multiplies.

#include "common/numeric/real.h"

namespace numeric {

inline Real integerPower(Real w, int n) {
    Real p = 1;
    for (int i = 0; i < n; ++i) p *= w;
    return p;
}

}  // namespace numeric
