#include "common/poly/roots.h"

#include "common/numeric/real.h"
#include "common/poly/program_profile.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <utility>

namespace {

// Iterations on one quadratic factor before the program's failure reaction runs.
constexpr int bairstowIterationLimit = 150;

/// Working storage of one Bairstow run: a[0..n] is the polynomial still to be
/// factored, x² + u·x + v the current factor, b and c the two synthetic divisions.
struct BairstowWork {
    std::array<Real, maxPolynomialDegree + 1> a{};
    std::array<Real, maxPolynomialDegree + 1> b{};
    std::array<Real, maxPolynomialDegree + 1> c{};
    int n = 0;
    Real u = 0;
    Real v = 0;
};

// Roots of x² + u·x + v at indices n and n − 1 (the larger real part, or the
// positive imaginary part, at n); n drops by two.
void solveQuadraticFactor(BairstowWork& w) {
    const Real d = w.u * w.u - 4 * w.v;
    if (d >= 0) {
        rootList.re[w.n] = (-w.u + std::sqrt(d)) / 2;
        rootList.re[w.n - 1] = (-w.u - std::sqrt(d)) / 2;
        rootList.im[w.n] = 0;
        rootList.im[w.n - 1] = 0;
    } else {
        rootList.re[w.n] = -w.u / 2;
        rootList.re[w.n - 1] = -w.u / 2;
        rootList.im[w.n] = std::sqrt(-d) / 2;
        rootList.im[w.n - 1] = -rootList.im[w.n];
    }
    w.n -= 2;
}

// Divides a by x² + u·x + v twice in one pass: b holds quotient and remainder
// (b[0], b[1]), c[1..3] the partial derivatives of the remainder with respect
// to u and v. Each c[i] needs only b[i] and the c's above it.
void divideTwice(BairstowWork& w) {
    const int n = w.n;
    w.b[n] = w.a[n];
    w.c[n] = w.b[n];
    w.b[n - 1] = w.a[n - 1] - w.u * w.b[n];
    w.c[n - 1] = w.b[n - 1] - w.u * w.c[n];
    for (int i = n - 2; i >= 1; --i) {
        w.b[i] = w.a[i] - w.u * w.b[i + 1] - w.v * w.b[i + 2];
        w.c[i] = w.b[i] - w.u * w.c[i + 1] - w.v * w.c[i + 2];
    }
    w.b[0] = w.a[0] - w.u * w.b[1] - w.v * w.b[2];
}

// The Newton corrections of u and v. The scaled form keeps the quotients in
// range when the c's are large; the determinant form covers a zero c.
std::pair<Real, Real> corrections(const BairstowWork& w) {
    const Real b0 = w.b[0], b1 = w.b[1];
    const Real c1 = w.c[1], c2 = w.c[2], c3 = w.c[3];
    if (c1 != 0 && c2 != 0 && c3 != 0) {
        const Real du = (b0 / c2 - b1 / c3) / (c2 / c3 - c1 / c2);
        const Real dv = (b1 / c2 - b0 / c1) / (c2 / c1 - c3 / c2);
        return {du, dv};
    }
    const Real det = c2 * c2 - c1 * c3;
    return {(b0 * c3 - b1 * c2) / det, (b1 * c1 - b0 * c2) / det};
}

/// The tolerance a root finding starts from, by the program's profile. The
/// failure reaction may raise it for that root finding only: one hard
/// polynomial must not leave a coarse tolerance to every later one.
Real startingTolerance() {
    switch (toolboxProfile().bairstowTolerance) {
        case BairstowToleranceSource::workingTolerance: return workingRootTolerance;
        case BairstowToleranceSource::callCopy:
        case BairstowToleranceSource::rootTolerance: break;
    }
    return toolboxSettings.rootTolerance;
}

/// Iterates u, v until the step is below the tolerance; false when the
/// program's reaction gave up.
bool convergeFactor(BairstowWork& w, Real& tolerance) {
    int k = 0;
    Real err = 0;
    do {
        if (k == bairstowIterationLimit) {
            if (stallsGiveUp()) return false;
            const BairstowReaction react = toolboxProfile().bairstowReaction;
            BairstowStall stall{err, w.u, w.v, tolerance};
            if (react == nullptr || react(stall) == StallAnswer::giveUp) return false;
            k = 0;
        }
        ++k;
        divideTwice(w);
        const auto [du, dv] = corrections(w);
        w.u = w.u - du;
        w.v = w.v - dv;
        err = std::fabs(du) + std::fabs(dv);
    } while (!(err < tolerance));
    return true;
}

}  // namespace

RootFinding findRootsBairstow() {
    checkDegree(regX.degree, "findRootsBairstow");
    rootsFound = false;
    if (regX.degree <= 0) return RootFinding::nothingToFind;

    Real tolerance = startingTolerance();

    BairstowWork w;
    w.a = regX.a;
    w.n = regX.degree;
    const Real r0 = toolboxSettings.initialApproxRe;
    const Real i0 = toolboxSettings.initialApproxIm;
    w.v = r0 * r0 + i0 * i0;
    w.u = -r0 - i0;

    // Roots at the origin, once, before the first factor.
    while (w.a[0] == 0 && w.n > 1) {
        rootList.re[w.n] = 0;
        rootList.im[w.n] = 0;
        --w.n;
        for (int i = 0; i <= w.n; ++i) w.a[i] = w.a[i + 1];
    }

    while (true) {
        if (w.n == 1) {
            rootList.re[1] = -w.a[0] / w.a[1];
            rootList.im[1] = 0;
            break;
        }
        if (w.n == 2) {
            w.u = w.a[1] / w.a[2];
            w.v = w.a[0] / w.a[2];
            solveQuadraticFactor(w);
            break;
        }
        if (!convergeFactor(w, tolerance)) return RootFinding::givenUp;
        solveQuadraticFactor(w);
        // Deflation: the quotient of the last division; u, v start the next factor.
        for (int i = 0; i <= w.n; ++i) w.a[i] = w.b[i + 2];
    }
    rootsFound = true;
    toolbox.rootsPolynomial = regX;
    return RootFinding::found;
}

void sortRoots(bool byRealPart) {
    const int count = regX.degree;
    checkDegree(count, "sortRoots");
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i <= count - 1; ++i) {
            const bool outOfOrder = byRealPart ? rootList.re[i] > rootList.re[i + 1]
                                               : rootList.im[i] < rootList.im[i + 1];
            if (outOfOrder) {
                std::swap(rootList.re[i], rootList.re[i + 1]);
                std::swap(rootList.im[i], rootList.im[i + 1]);
                exchanged = true;
            }
        }
    }
}
