#include "common/poly/polished_root_list.h"

#include "common/poly/roots.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Complex = std::complex<Real>;

Polynomial polynomialOf(const std::vector<Real>& a) {
    Polynomial p;
    p.degree = static_cast<std::int16_t>(a.size() - 1);
    p.cte = 1;
    for (std::size_t i = 0; i < a.size(); ++i) p.a[i] = a[i];
    return p;
}

RootList listOf(const std::vector<Complex>& roots) {
    RootList list;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        list.re[k + 1] = roots[k].real();
        list.im[k + 1] = roots[k].imag();
    }
    return list;
}

// Estimates 1E-12 off, as the root finder's default tolerance leaves them,
// come back as the 80-bit roots: exact where the root is (integers, 0), to
// the last bit otherwise, real roots with an imaginary part of exactly 0 and
// pairs exact conjugates.
TEST(PolishRootList, EstimatesComeBackAsTheRootsToTheLastBit) {
    const Real h = std::numbers::sqrt2_v<Real> / 2;
    const Real off = 1e-12L;
    struct Case {
        std::string name;
        std::vector<Real> coefficients;  // a0 … an
        std::vector<Complex> estimates, roots;
        bool representable;  // the roots are 80-bit numbers: they come back exactly
    };
    const Case cases[] = {
        {"x^4 + 1", {1, 0, 0, 0, 1},
         {{h + off, -h}, {h, h - off}, {-h - off, -h + off}, {-h, h}},
         {{h, -h}, {h, h}, {-h, -h}, {-h, h}}, false},
        {"(x - 1)(x - 2)(x - 3)", {-6, 11, -6, 1}, {{1 + off, 0}, {2 - off, 0}, {3 + off, 0}}, {{1, 0}, {2, 0}, {3, 0}},
         true},
        {"x^2 (x^2 + 4)", {0, 0, 4, 0, 1}, {{0, 2 + off}, {off, 0}, {0, -2}, {-off, 0}},
         {{0, 2}, {0, 0}, {0, -2}, {0, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RootList list = listOf(c.estimates);
        polishRootList(polynomialOf(c.coefficients), list);
        for (std::size_t k = 0; k < c.roots.size(); ++k) {
            EXPECT_REAL_NEAR(list.re[k + 1], c.roots[k].real(), 1e-19) << k;
            EXPECT_REAL_NEAR(list.im[k + 1], c.roots[k].imag(), 1e-19) << k;
        }
        if (c.representable) {
            for (std::size_t k = 0; k < c.roots.size(); ++k) {
                EXPECT_EQ(Complex(list.re[k + 1], list.im[k + 1]), c.roots[k]) << k;
            }
        } else {
            EXPECT_EQ(list.re[1], list.re[2]);
            EXPECT_EQ(list.im[1], -list.im[2]);
        }
    }
}

// A double root, on which the iteration does not settle, and estimates too far
// from any root to be taken for it leave the list as the root finder made it.
TEST(PolishRootList, WhatDoesNotSettleNextToItsEstimatesIsLeftAlone) {
    struct Case {
        std::string name;
        std::vector<Real> coefficients;
        std::vector<Complex> estimates;
    };
    const Case cases[] = {
        {"(x - 1)^2 (x - 3)", {-3, 7, -5, 1}, {{1 + 1e-9L, 0}, {1 - 1e-9L, 0}, {3 + 1e-12L, 0}}},
        {"x^2 - 2 from 1 and -1", {-2, 0, 1}, {{1, 0}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RootList list = listOf(c.estimates);
        polishRootList(polynomialOf(c.coefficients), list);
        for (std::size_t k = 0; k < c.estimates.size(); ++k) {
            EXPECT_EQ(Complex(list.re[k + 1], list.im[k + 1]), c.estimates[k]) << k;
        }
    }
}

}  // namespace
