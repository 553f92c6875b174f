#pragma once
// The list the root finders fill.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

#include <array>

/// Roots re[k], im[k] for k = 1..40 (index 0 unused), filled by the root finders from index n down.
struct RootList {
    std::array<Real, maxPolynomialDegree + 1> re{};
    std::array<Real, maxPolynomialDegree + 1> im{};
};
