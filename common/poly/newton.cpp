// findRootsNewton: Newton's method in complex arithmetic, with detection of
// multiple roots and deflation by each root found.

#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
#include "common/numeric/floating_point_traps.h"
#include "common/poly/polynomial.h"
#include "common/poly/program_profile.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "common/poly/toolbox_limits.h"

#include <array>
#include <cmath>

namespace {

// Iterations on one root before the convergence dialog opens.
constexpr int newtonIterationLimit = 50;
// A converged root with |im| at or below this is taken as real: the next start
// is pushed off the axis instead of to the conjugate.
constexpr Real realRootImaginary = 0.01L;
constexpr Real offAxisStart = 0.1L;
// After a multiple root the next start moves left, away from the root just removed.
constexpr Real multipleRootShift = 0.01L;
// A search that stalls starts again this many times, each from its start turned
// by this angle and pushed out a little, before the dialog: a start on a ray
// along which the polynomial is real never leaves that ray.
constexpr int restartsBeforeDialog = 4;
constexpr Real restartTurn = 0.61803398874989484820L;  // radians, incommensurate with π
constexpr Real restartGrowth = 1.05L;

struct Complex {
    Real re = 0;
    Real im = 0;
};

using Coefficients = std::array<Complex, maxPolynomialDegree + 1>;

/// The working state of one call: thresholds and start (the dialog edits these
/// copies only), the polynomial still to be solved and the multiplicity reached.
struct NewtonWork {
    Real tolR = 0, tolM = 0, tolD = 0;
    Complex z;
    Coefficients a{};
    Coefficients saved{};
    int n = 0;
    int m = 0;
    Real err = 0, pmag = 0, dmag = 0;
    Complex searchStart;  ///< where the search for the current root began
    int restarts = 0;
    RootList* roots = nullptr;
    bool stallsGiveUp = false;
};

// p(z) and p′(z) by Horner's rule.
void horner(const NewtonWork& w, Complex& p, Complex& d) {
    p = w.a[w.n];
    d = w.a[w.n];
    for (int j = w.n - 1; j >= 0; --j) {
        const Complex q = p;
        p.re = q.re * w.z.re - q.im * w.z.im + w.a[j].re;
        p.im = q.re * w.z.im + q.im * w.z.re + w.a[j].im;
        if (j >= 1) {
            const Complex e = d;
            d.re = e.re * w.z.re - e.im * w.z.im + p.re;
            d.im = e.re * w.z.im + e.im * w.z.re + p.im;
        }
    }
}

// P/D; with both parts of D non-zero the quotients are formed without squaring D.
// Where D is 0 and P is not small (a stationary point of p that is no root, as
// z = 0 is for an even polynomial) the quotient has no value: the step leaves
// the point across the real axis, as a start off the axis does.
Complex newtonStep(const Complex& p, const Complex& d) {
    Complex step;
    if (d.re == 0 && d.im == 0) {
        step.im = -offAxisStart;
        return step;
    }
    if (d.re != 0 && d.im != 0) {
        const Real s = d.re / d.im + d.im / d.re;
        step.re = (p.re / d.im + p.im / d.re) / s;
        step.im = (p.im / d.im - p.re / d.re) / s;
    } else {
        const Real q = d.re * d.re + d.im * d.im;
        step.re = (p.re * d.re + p.im * d.im) / q;
        step.im = (p.im * d.re - p.re * d.im) / q;
    }
    return step;
}

void shiftDown(NewtonWork& w) {
    for (int i = 0; i <= w.n; ++i) w.a[i] = w.a[i + 1];
}

// Stores z at indices n + m down to n, writing each index.
void storeRoot(const NewtonWork& w) {
    for (int i = w.n + w.m; i >= w.n; --i) {
        plainOut << i << ' ';
        w.roots->re[i] = w.z.re;
        w.roots->im[i] = w.z.im;
    }
}

// A root of multiplicity m + 1 shows as p and p′ both vanishing: go on with the
// derivative (divided by n to keep its scale), whose root there is simple.
void reduceToDerivative(NewtonWork& w) {
    if (w.m == 0) w.saved = w.a;
    for (int j = 1; j <= w.n; ++j) {
        w.a[j - 1].re = j * w.a[j].re / w.n;
        w.a[j - 1].im = j * w.a[j].im / w.n;
    }
    --w.n;
    ++w.m;
    plainOut << "+";
}

// Divides the polynomial by (x − z) m + 1 times, back on the saved polynomial
// when a multiple root was found on a derivative.
void deflate(NewtonWork& w) {
    if (w.m > 0) {
        w.a = w.saved;
        w.n += w.m;
    }
    for (int times = 0; times <= w.m; ++times) {
        for (int j = w.n - 1; j >= 1; --j) {
            const Complex next = w.a[j + 1];
            w.a[j].re = w.a[j].re + (w.z.re * next.re - w.z.im * next.im);
            w.a[j].im = w.a[j].im + (w.z.re * next.im + w.z.im * next.re);
        }
        --w.n;
        shiftDown(w);
    }
}

void nextStart(NewtonWork& w) {
    if (std::fabs(w.z.im) > realRootImaginary) {
        w.z.im = -w.z.im;
    } else {
        w.z.im = offAxisStart;
    }
    if (w.m > 0) w.z.re = w.z.re - multipleRootShift;
    w.searchStart = w.z;
    w.restarts = 0;
}

// A stalled search starts again off its ray, on the polynomial itself (a
// multiplicity it was testing is dropped).
void restartSearch(NewtonWork& w) {
    if (w.m > 0) {
        w.a = w.saved;
        w.n += w.m;
        w.m = 0;
    }
    ++w.restarts;
    const Real c = std::cos(restartTurn * w.restarts), s = std::sin(restartTurn * w.restarts);
    const Real scale = std::pow(restartGrowth, static_cast<Real>(w.restarts));
    w.z.re = scale * (w.searchStart.re * c - w.searchStart.im * s);
    w.z.im = scale * (w.searchStart.re * s + w.searchStart.im * c);
}

void convergenceDialog(NewtonWork& w) {
    highlightOut.lineFeed();
    highlightOut << "\r";
    highlightOut << "[*] Problemas de convergência em cálculo de raízes";
    highlightOut.endLine();
    if (w.m > 0) {
        highlightOut << "[*] Raíz de multiplicidade " << (w.m + 1);
        highlightOut.endLine();
    }
    plainOut << "  Erro atual: ";
    plainOut.writeScientific(w.err);
    plainOut.endLine();
    plainOut << "  Magnitude:  ";
    plainOut.writeScientific(w.pmag);
    plainOut.endLine();
    plainOut << "  Derivada:   ";
    plainOut.writeScientific(w.dmag);
    plainOut.endLine();
    // The parameters dialog's limits: a tolerance of 0 would never be met, a
    // derivative tolerance from 1 on reduces every polynomial to nothing, and
    // a start beyond 1E+60 takes the powers of Horner's rule beyond the reals.
    promptReal("  Tolerância p/raízes", w.tolR, toleranceProblem);
    promptReal("  Tolerância p/magnitudes", w.tolM, toleranceProblem);
    promptReal("  Tolerância p/derivadas", w.tolD, derivativeToleranceProblem);
    promptReal("  Aproximaçäo real", w.z.re, initialApproximationProblem);
    promptReal("  Aproximaçäo imag", w.z.im, initialApproximationProblem);
    highlightOut << "[";
}

// -a0/a1, the root of the last linear factor.
void solveLinear(NewtonWork& w) {
    const Complex a0 = w.a[0], a1 = w.a[1];
    const Real q = -(a1.re * a1.re + a1.im * a1.im);
    w.z.re = (a0.re * a1.re + a0.im * a1.im) / q;
    w.z.im = (a0.im * a1.re - a0.re * a1.im) / q;
    storeRoot(w);
}

/// One Newton step from z: false, and z as it was, where p, p′ or the step
/// leave the reals.
bool stepWithinTheReals(NewtonWork& w, const Complex& p, const Complex& d) {
    if (!std::isfinite(w.pmag) || !std::isfinite(w.dmag)) return false;
    const Complex step = newtonStep(p, d);
    const Complex z{w.z.re - step.re, w.z.im - step.im};
    const Real err = std::fabs(step.re) + std::fabs(step.im);
    if (!std::isfinite(z.re) || !std::isfinite(z.im) || !std::isfinite(err)) return false;
    w.z = z;
    w.err = err;
    return true;
}

/// False when the search stalled and the caller has another way on. A start
/// or an iterate far from every root can take Horner's powers or the step
/// beyond the reals: that step stops the search as a stall, with z as it was,
/// so that it restarts, gives up or asks instead of the program ending. Where
/// every value stays finite the arithmetic is the same.
bool iterate(NewtonWork& w) {
    FloatingPointTrapsSuspended overflowTested;
    int k = 0;
    while (w.n > 1) {
        Complex p, d;
        horner(w, p, d);
        w.dmag = std::fabs(d.re) + std::fabs(d.im);
        w.pmag = std::fabs(p.re) + std::fabs(p.im);
        if (w.dmag < w.tolD && w.pmag < w.tolM) {
            reduceToDerivative(w);
            continue;
        }
        // The step only after the multiple-root test: at a multiple root p′ may be exactly zero.
        const bool withinTheReals = stepWithinTheReals(w, p, d);
        if (withinTheReals && w.err < w.tolR) {
            storeRoot(w);
            deflate(w);
            nextStart(w);
            w.m = 0;
            k = 0;
        } else {
            ++k;
            const bool stalled = !withinTheReals || k > newtonIterationLimit;
            if (stalled && w.restarts < restartsBeforeDialog) {
                restartSearch(w);
                k = 0;
            } else if (stalled && w.stallsGiveUp) {
                return false;
            } else if (stalled || keyPressed()) {
                convergenceDialog(w);
                w.searchStart = w.z;
                w.restarts = 0;
                k = 0;
            }
        }
    }
    solveLinear(w);
    return true;
}

}  // namespace

RootFinding findRootsNewton(const Polynomial& p, RootList& roots, const NewtonSettings& settings) {
    checkDegree(p.degree, "findRootsNewton");
    NewtonWork w;
    w.tolR = settings.rootTolerance;
    w.tolM = settings.magnitudeTolerance;
    w.tolD = settings.derivativeTolerance;
    w.z = {settings.initialRe, settings.initialIm};
    w.searchStart = w.z;
    w.roots = &roots;
    w.stallsGiveUp = settings.stallsGiveUp;
    for (int i = 0; i <= maxPolynomialDegree; ++i) w.a[i].re = p.a[i];
    w.n = p.degree;

    if (w.n < 1) {
        highlightOut << "[*] Näo há raizes a calcular";
        highlightOut.endLine();
        return RootFinding::nothingToFind;
    }
    highlightOut << "  [";
    // Roots at the origin first.
    while (w.n > 1 && w.a[0].re == 0) {
        roots.re[w.n] = 0;
        roots.im[w.n] = 0;
        plainOut << w.n << ' ';
        --w.n;
        shiftDown(w);
    }
    const bool found = iterate(w);
    highlightOut << "]";
    highlightOut.endLine();
    return found ? RootFinding::found : RootFinding::givenUp;
}

RootFinding findRootsNewton(bool useDerivativeTolerance, bool stallsGiveUp) {
    NewtonSettings settings;
    settings.rootTolerance = toolboxSettings.rootTolerance;
    settings.magnitudeTolerance = toolboxSettings.magnitudeTolerance;
    settings.derivativeTolerance =
        useDerivativeTolerance ? toolboxSettings.derivativeTolerance : toolboxSettings.magnitudeTolerance;
    settings.initialRe = toolboxSettings.initialApproxRe;
    settings.initialIm = toolboxSettings.initialApproxIm;
    settings.stallsGiveUp = stallsGiveUp;
    return findRootsNewton(regX, rootList, settings);
}
