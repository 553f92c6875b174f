// The rules a filter's specification must meet before it enters the table.

#include "tabelor/shell/specification_rules.h"

#include <gtest/gtest.h>

namespace {

// The five inputs stand in the order of validSpecification's parameters, so a row reads like the
// call it tests.
struct RuleCase {
    int order, originZeros, infinityZeros;
    Real amax, amin;
    bool valid;
};

TEST(ValidSpecification, RefusesWhatTheTableOrTheArithmeticCannotTake) {
    const RuleCase cases[] = {
        {6, 1, 0, 1, 40, false},  {6, 0, 2, 1, 40, true},   {6, 0, 1, 1, 40, false},
        {6, -2, 0, 1, 40, false}, {6, 0, -2, 1, 40, false}, {6, 8, 0, 1, 40, false},
        {0, 0, 0, 1, 40, false},  {1, 1, 1, 1, 40, true},   {40, 40, 40, 1, 40, true},
        {41, 1, 1, 1, 40, false}, {20, 0, 0, 1, 40, true},  {21, 1, 1, 1, 40, true},
        {21, 1, 3, 1, 40, true},  {21, 1, 0, 1, 40, false}, {22, 2, 4, 1, 40, false},
        {22, 4, 4, 1, 40, true},  {22, 0, 22, 1, 40, false},
        {6, 0, 2, 0, 40, false},  {6, 0, 2, -1, 40, false}, {6, 0, 2, 1, 0, false},
        {6, 0, 2, 1, -3, false},  {6, 0, 2, 0.01L, 0.5L, true},
        {6, 0, 2, 1e-30L, 40, false},  // 10^(amax/10) rounds to 1: ε would be 0
        {6, 0, 2, 1, 1e-30L, false},   {6, 0, 2, 1, 49001, false}, {6, 0, 2, 1, 49000, true},
        {6, 0, 2, 48000, 48001, true},
        // No filter meets a stopband minimum that is not above the passband maximum.
        {6, 0, 2, 48000, 40, false}, {6, 0, 2, 40, 40, false}, {6, 0, 2, 3, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tabelor::validSpecification(c.order, c.originZeros, c.infinityZeros, c.amax, c.amin), c.valid)
            << c.order << " " << c.originZeros << " " << c.infinityZeros << " " << double(c.amax) << " "
            << double(c.amin);
}

}  // namespace
