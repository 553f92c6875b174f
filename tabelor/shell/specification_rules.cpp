#include "shell/specification_rules.h"

#include "poly/polynomial.h"

#include <algorithm>

namespace tabelor {

namespace {

bool validZeroCount(int order, int zeros) {
    return zeros >= 0 && zeros <= order && (order - zeros) % 2 == 0;
}

}  // namespace

bool validSpecification(int order, int originZeros, int infinityZeros, Real amax, Real amin) {
    if (order <= 0 || order > maxFilterOrder) return false;
    if (!validZeroCount(order, originZeros) || !validZeroCount(order, infinityZeros)) return false;
    // ε = √(10^(amax/10) − 1) and α need a positive root; α = 0 would make
    // the characteristic function vanish.
    if (!(amax > 0) || !(amin > 0)) return false;
    // The optimization of one side builds a numerator of degree 2n − 1 − z,
    // z the zero count of the other side; every polynomial holds degree 40.
    return 2 * order - 1 - std::min(originZeros, infinityZeros) <= maxPolynomialDegree;
}

}  // namespace tabelor
