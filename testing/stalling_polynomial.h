#pragma once
// A polynomial on which Bairstow's iteration stalls from the default start, so
// that a program's failure reaction is the only way on.

#include "common/poly/toolbox.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

// x⁴ + 1 = (x² + √2·x + 1)(x² − √2·x + 1). From the default start u = 0 the
// iteration keeps u = 0 for an even polynomial and can never reach a factor:
// the failure reaction is the only way on, and a new u ≠ 0 gets through.
inline Polynomial xToTheFourthPlusOne() { return poly({1, 0, 0, 0, 1}); }

inline void expectRootsOfXToTheFourthPlusOne() {
    const Real h = std::sqrt(0.5L);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_REAL_NEAR(std::fabs(rootList.re[k]), h, 1e-15L) << k;
        EXPECT_REAL_NEAR(std::fabs(rootList.im[k]), h, 1e-15L) << k;
    }
    EXPECT_EQ(rootList.re[4], rootList.re[3]) << "a conjugate pair";
    EXPECT_GT(rootList.im[4], 0) << "+j above −j";
}

}  // namespace testing_support
