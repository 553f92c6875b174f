#include "tabelor/shell/specification_rules.h"

#include "common/approx/input_limits.h"

namespace tabelor {

std::string attenuationProblem(Real a) { return approx::attenuationProblem(a, approx::DecibelExponent::divideByTen); }

std::string specificationProblem(int order, int originZeros, int infinityZeros, Real amax, Real amin) {
    // One side's optimization builds a numerator of degree 2n − 1 − z, z the
    // zero count of the other side; every polynomial holds degree 40.
    const approx::SideZeros x{originZeros, originZerosWhere};
    const approx::SideZeros y{infinityZeros, infinityZerosWhere};
    for (const std::string& problem :
         {approx::orderProblem(order), approx::zeroCountProblem(originZeros), approx::zeroCountProblem(infinityZeros),
          attenuationProblem(amax), attenuationProblem(amin), approx::attenuationLimitsProblem(amin, amax),
          approx::orderWithZerosProblem(order, x, y),
          approx::orderWithZerosProblem(order, y, x)}) {
        if (!problem.empty()) return problem;
    }
    return {};
}

bool validSpecification(int order, int originZeros, int infinityZeros, Real amax, Real amin) {
    return specificationProblem(order, originZeros, infinityZeros, amax, amin).empty();
}

}  // namespace tabelor
