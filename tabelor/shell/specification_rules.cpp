#include "tabelor/shell/specification_rules.h"

#include "common/approx/epsilon_alpha.h"
#include "common/poly/polynomial.h"

#include <algorithm>

namespace tabelor {

namespace {

bool validZeroCount(int order, int zeros) {
    return zeros >= 0 && zeros <= order && (order - zeros) % 2 == 0;
}

/// ε = √(10^(amax/10) − 1) and ε·α² = √(10^(amin/10) − 1) must be positive
/// and finite: a tiny attenuation rounds 10^(a/10) to 1, and α = 0 would
/// make the characteristic function vanish.
bool usableAttenuation(Real a) { return approx::attenuationUsable(a, approx::DecibelExponent::divideByTen); }

}  // namespace

bool validSpecification(int order, int originZeros, int infinityZeros, Real amax, Real amin) {
    if (order <= 0 || order > maxFilterOrder) return false;
    if (!validZeroCount(order, originZeros) || !validZeroCount(order, infinityZeros)) return false;
    if (!usableAttenuation(amax) || !usableAttenuation(amin)) return false;
    // The optimization of one side builds a numerator of degree 2n − 1 − z,
    // z the zero count of the other side; every polynomial holds degree 40.
    return 2 * order - 1 - std::min(originZeros, infinityZeros) <= maxPolynomialDegree;
}

}  // namespace tabelor
