#pragma once
// The rules a filter's specification must meet before it enters the table,
// shared by the filter specification dialog and the reader of specification files.

#include "common/console/real.h"

namespace tabelor {

inline constexpr int maxFilterOrder = 40;

/// 1 ≤ order ≤ 40; zero counts between 0 and order with an even difference;
/// amax and amin above 0 and at most 49000 dB, so that ε and α are positive
/// and finite; and both optimized
/// polynomials within degree 40 (2·order − 1 − min(zero counts) ≤ 40).
bool validSpecification(int order, int originZeros, int infinityZeros, Real amax, Real amin);

}  // namespace tabelor
