#pragma once
// Test helpers: polynomial files read back, K(jw)/ε evaluated from them, and the
// extremum frequencies of a ratio found independently of the program.

#include "common/numeric/real.h"
#include "testing/transcript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace symtest {

struct PolyFile {
    int degree = 0;
    std::vector<Real> a;
    Real cte = 1;
};

inline PolyFile parsePolynomialFile(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    PolyFile p;
    std::getline(in, line);
    p.degree = std::stoi(line);
    for (int i = 0; i <= p.degree; ++i) {
        std::getline(in, line);
        p.a.push_back(std::strtold(line.c_str(), nullptr));
    }
    if (std::getline(in, line)) p.cte = std::strtold(line.c_str(), nullptr);
    return p;
}

inline Real horner(const std::vector<Real>& a, Real w) {
    Real v = 0;
    for (auto it = a.rbegin(); it != a.rend(); ++it) v = v * w + *it;
    return v;
}

inline std::vector<Real> derivative(const std::vector<Real>& a) {
    std::vector<Real> d;
    for (size_t i = 1; i < a.size(); ++i) d.push_back(static_cast<Real>(i) * a[i]);
    return d;
}

/// K(jw)/ε = X(w)·X.cte / (Y(w)·Y.cte).
inline Real ratio(const PolyFile& x, const PolyFile& y, Real w) {
    return horner(x.a, w) * x.cte / (horner(y.a, w) * y.cte);
}

/// The stationary points of X/Y in (0, 1): sign changes of X′Y − XY′ on a fine
/// grid, refined by bisection; w = 0 first when withZero.
inline std::vector<Real> extremaInBand(const PolyFile& x, const PolyFile& y, bool withZero) {
    const auto dx = derivative(x.a), dy = derivative(y.a);
    auto n = [&](Real w) { return horner(dx, w) * horner(y.a, w) - horner(x.a, w) * horner(dy, w); };
    std::vector<Real> found;
    if (withZero) found.push_back(0);
    const int steps = 20000;
    Real lo = 1e-9L, nlo = n(lo);
    for (int k = 1; k <= steps; ++k) {
        Real hi = static_cast<Real>(k) / steps * (1 - 1e-9L), nhi = n(hi);
        if ((nlo < 0) != (nhi < 0)) {
            Real a = lo, b = hi, na = nlo;
            for (int it = 0; it < 200 && b - a > 1e-19L; ++it) {
                const Real c = (a + b) / 2, nc = n(c);
                if ((nc < 0) == (na < 0)) a = c, na = nc; else b = c;
            }
            found.push_back((a + b) / 2);
        }
        lo = hi, nlo = nhi;
    }
    return found;
}

using testing_support::count;
using testing_support::realAfter;

}  // namespace symtest
