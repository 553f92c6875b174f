#include "common/poly/roots.h"

#include "common/numeric/floating_point_traps.h"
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
void solveQuadraticFactor(BairstowWork& w, RootList& roots) {
    const Real d = w.u * w.u - 4 * w.v;
    if (d >= 0) {
        roots.re[w.n] = (-w.u + std::sqrt(d)) / 2;
        roots.re[w.n - 1] = (-w.u - std::sqrt(d)) / 2;
        roots.im[w.n] = 0;
        roots.im[w.n - 1] = 0;
    } else {
        roots.re[w.n] = -w.u / 2;
        roots.re[w.n - 1] = -w.u / 2;
        roots.im[w.n] = std::sqrt(-d) / 2;
        roots.im[w.n - 1] = -roots.im[w.n];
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

/// Up to the iteration limit on one factor: true once the step is below the
/// tolerance (err the last step). A polynomial or a start near the limits of
/// the real can take the divisions or the corrections beyond it, or to 0/0
/// where the corrections are singular (u = v = 0 for x⁴ + 1): the iteration
/// then stops as stalled with u and v as they were before that step, so that
/// the program's reaction asks for another start instead of the program
/// ending. Where every value stays finite the arithmetic is the same.
bool iterateFactor(BairstowWork& w, Real tolerance, Real& err) {
    FloatingPointTrapsSuspended overflowTested;
    for (int k = 0; k < bairstowIterationLimit; ++k) {
        divideTwice(w);
        const auto [du, dv] = corrections(w);
        const Real u = w.u - du;
        const Real v = w.v - dv;
        const Real step = std::fabs(du) + std::fabs(dv);
        if (!std::isfinite(u) || !std::isfinite(v) || !std::isfinite(step)) return false;
        w.u = u;
        w.v = v;
        err = step;
        if (err < tolerance) return true;
    }
    return false;
}

/// Iterates u, v until the step is below the tolerance, the program's
/// reaction after each stall; false when the reaction gave up.
bool convergeFactor(BairstowWork& w, Real& tolerance, BairstowReaction react) {
    // What a stall reports where not one step stayed within the reals.
    Real err = tolerance;
    while (!iterateFactor(w, tolerance, err)) {
        BairstowStall stall{err, w.u, w.v, tolerance};
        if (react == nullptr || react(stall) == StallAnswer::giveUp) return false;
    }
    return true;
}

}  // namespace

RootFinding findRootsBairstow(const Polynomial& p, RootList& roots, const BairstowSettings& settings) {
    checkDegree(p.degree, "findRootsBairstow");
    if (p.degree <= 0) return RootFinding::nothingToFind;

    // The reaction may raise the tolerance for this root finding only: one hard
    // polynomial must not leave a coarse tolerance to every later one.
    Real tolerance = settings.tolerance;

    BairstowWork w;
    w.a = p.a;
    w.n = p.degree;
    const Real r0 = settings.initialRe;
    const Real i0 = settings.initialIm;
    w.v = r0 * r0 + i0 * i0;
    w.u = -r0 - i0;

    // Roots at the origin, once, before the first factor.
    while (w.a[0] == 0 && w.n > 1) {
        roots.re[w.n] = 0;
        roots.im[w.n] = 0;
        --w.n;
        for (int i = 0; i <= w.n; ++i) w.a[i] = w.a[i + 1];
    }

    while (true) {
        if (w.n == 1) {
            roots.re[1] = -w.a[0] / w.a[1];
            roots.im[1] = 0;
            break;
        }
        if (w.n == 2) {
            w.u = w.a[1] / w.a[2];
            w.v = w.a[0] / w.a[2];
            solveQuadraticFactor(w, roots);
            break;
        }
        if (!convergeFactor(w, tolerance, settings.reaction)) return RootFinding::givenUp;
        solveQuadraticFactor(w, roots);
        // Deflation: the quotient of the last division; u, v start the next factor.
        for (int i = 0; i <= w.n; ++i) w.a[i] = w.b[i + 2];
    }
    return RootFinding::found;
}

BairstowSettings toolboxBairstowSettings() {
    const ToolboxProfile& profile = toolboxProfile();
    BairstowSettings settings;
    settings.tolerance = profile.bairstowTolerance == BairstowToleranceSource::workingTolerance
                             ? workingRootTolerance
                             : toolboxSettings.rootTolerance;
    settings.initialRe = toolboxSettings.initialApproxRe;
    settings.initialIm = toolboxSettings.initialApproxIm;
    settings.reaction = profile.bairstowReaction;
    return settings;
}

RootFinding findRootsBairstow() {
    checkDegree(regX.degree, "findRootsBairstow");
    rootsFound = false;
    const RootFinding found = findRootsBairstow(regX, rootList, toolboxBairstowSettings());
    if (found != RootFinding::found) return found;
    rootsFound = true;
    toolbox.rootsPolynomial = regX;
    return found;
}

void sortRoots(RootList& roots, int count, bool byRealPart) {
    checkDegree(count, "sortRoots");
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i <= count - 1; ++i) {
            const bool outOfOrder = byRealPart ? roots.re[i] > roots.re[i + 1] : roots.im[i] < roots.im[i + 1];
            if (outOfOrder) {
                std::swap(roots.re[i], roots.re[i + 1]);
                std::swap(roots.im[i], roots.im[i + 1]);
                exchanged = true;
            }
        }
    }
}

void sortRoots(bool byRealPart) { sortRoots(rootList, regX.degree, byRealPart); }
