#pragma once
// Closeness of two 80-bit reals, compared as 80-bit reals. GoogleTest's
// EXPECT_NEAR converts its arguments to double, which rounds away the last
// eleven bits: a tolerance below double's spacing at the value (1E-18 at 0.4)
// then asks only that the two round to the same double.

#include "common/numeric/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace testing_support {

inline ::testing::AssertionResult realsNear(const char* actualText, const char* expectedText,
                                            const char* toleranceText, Real actual, Real expected, Real tolerance) {
    const Real difference = std::fabs(actual - expected);
    if (difference <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream message;
    message << std::setprecision(21) << "The difference between " << actualText << " and " << expectedText << " is "
            << difference << ", which exceeds " << toleranceText << ", where\n"
            << actualText << " evaluates to " << actual << ",\n"
            << expectedText << " evaluates to " << expected << ", and\n"
            << toleranceText << " evaluates to " << tolerance << ".";
    return ::testing::AssertionFailure() << message.str();
}

}  // namespace testing_support

/// EXPECT_NEAR for Real: |actual − expected| ≤ tolerance in 80 bits (a NaN never passes).
#define EXPECT_REAL_NEAR(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::testing_support::realsNear, actual, expected, tolerance)
#define ASSERT_REAL_NEAR(actual, expected, tolerance) \
    ASSERT_PRED_FORMAT3(::testing_support::realsNear, actual, expected, tolerance)
