#pragma once
// The rules a filter's specification must meet before it enters the table,
// shared by the filter specification dialog and the reader of specification files.

#include "common/numeric/real.h"

#include <string>

namespace tabelor {

inline constexpr int maxFilterOrder = 40;

/// The words of tabelor's two zero counts in its refusals.
inline constexpr const char* originZerosWhere = "na origem";
inline constexpr const char* infinityZerosWhere = "no infinito";

/// Why a filter cannot be specified so, or an empty text: 1 ≤ order ≤ 40;
/// zero counts between 0 and order with an even difference; amax and amin
/// above 0 and at most 49000 dB, so that ε and α are positive and finite, amin
/// above amax; and
/// both optimized polynomials within degree 40 (2·order − 1 − min(zero counts) ≤ 40).
std::string specificationProblem(int order, int originZeros, int infinityZeros, Real amax, Real amin);

/// Whether specificationProblem has nothing to say.
bool validSpecification(int order, int originZeros, int infinityZeros, Real amax, Real amin);

/// The rules of one attenuation limit, as tabelor forms 10^(a/10).
std::string attenuationProblem(Real a);

}  // namespace tabelor
