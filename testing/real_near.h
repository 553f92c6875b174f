#pragma once
// EXPECT_NEAR in the 80-bit real: gtest's EXPECT_NEAR converts its operands to
// double, whose spacing (2.2E-16 at 1) hides the last three digits of a Real.

#include "common/numeric/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace testing_support {

inline ::testing::AssertionResult realNear(const char* actualText, const char* expectedText, const char* toleranceText,
                                           Real actual, Real expected, Real tolerance) {
    const Real difference = std::fabs(actual - expected);
    if (difference <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out.precision(21);
    out << "|" << actualText << " − " << expectedText << "| = " << difference << " > " << toleranceText << " ("
        << tolerance << "), where " << actualText << " = " << actual << " and " << expectedText << " = " << expected;
    return ::testing::AssertionFailure() << out.str();
}

}  // namespace testing_support

#define EXPECT_REAL_NEAR(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::testing_support::realNear, actual, expected, tolerance)
#define ASSERT_REAL_NEAR(actual, expected, tolerance) \
    ASSERT_PRED_FORMAT3(::testing_support::realNear, actual, expected, tolerance)
