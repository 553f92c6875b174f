#pragma once
// What a design of K(jw)/ε = α·X(w)/Yr(w) is asked to meet: the optimizations
// of either form take it, and the design check tells whether a result meets it.

#include "common/approx/approximation_order.h"

namespace approx {

struct DesignSpecification {
    int order = 0;
    int xOriginZeros = 0;      ///< zeros of X at w = 0
    int yOriginZeros = 0;      ///< zeros of Y at w = 0
    Real alpha = 0;
    ExtremumArray xTargets{};  ///< α·X/Yr at its extrema, [1..(n − px)/2]
    ExtremumArray yTargets{};  ///< α·Y/Xr at its extrema, [1..(n − py)/2]
};

}  // namespace approx
