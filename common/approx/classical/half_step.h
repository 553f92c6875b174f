#pragma once
// The half-step of the coefficient form, one implementation for every program.
//
// One polynomial A of the characteristic function is improved with the rest
// of the function held: the extrema of the current ratio N/D are found as the
// real roots u = w² of its reduced extremum polynomial, the settle test
// compares them with the previous frequencies, and a linear system in A's
// coefficients puts the prescribed value at each of them. tabelor and
// asym-approx improve one side α·A/Br with the other side B held; sym-approx
// improves Q in α·Q/Qr (its own reversal in the denominator), with a
// continuation in α around it; multiband-approx improves one band's factor of
// X/Y. Where their arithmetic differs (how the extremum polynomial is reduced,
// how its roots become frequencies, the rows of the system, what is built from
// the solution) the difference is a rule of HalfStepRules; what a program does
// around the iterations (its messages, the continuation in α, the band's
// steps shown) are its HalfStepHooks. Everything is passed in and returned:
// no register, root list or setting of the toolbox is read.

#include "common/approx/approximation_order.h"
#include "common/approx/classical/coefficient_system.h"
#include "common/approx/settle_check.h"
#include "common/poly/linsolve.h"
#include "common/poly/polynomial.h"
#include "common/poly/root_list.h"
#include "common/poly/roots.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace approx {

/// The numerator and denominator of the function whose extrema are placed.
struct ExtremumRatio {
    Polynomial numerator;
    Polynomial denominator;
};

/// Where the powers of the extremum polynomial start.
enum class ExtremumReduction {
    zerosAtOrigin,  ///< at w^(m−1), m the numerator's zeros at the origin
    lowestNonZero,  ///< at its lowest non-zero coefficient
};

/// How the sorted roots u of the reduced extremum polynomial become frequencies.
enum class ExtremumReading {
    /// Each of the lowest `extrema` roots: √|u|, a warning for a complex or
    /// negative one, which does not stop the step; one the polynomial lacks
    /// keeps its previous frequency.
    modulusWithWarnings,
    /// The lowest `extrema` roots must be real u ≥ 0: the first that is not
    /// makes the step diverge (the previous frequencies are kept).
    realOrDivergent,
    /// Every root in place: √u for a real u > 0, 0 for any other; the program's
    /// collect hook picks the frequencies from them.
    positiveInPlace,
};

/// The warnings of an extremum root that is not a real u ≥ 0, as a program words them.
struct ExtremumWarnings {
    const char* imprecise = "";  ///< a complex root, or one the reduced polynomial does not have
    const char* invalid = "";    ///< a negative root
};

/// The arithmetic of one program's half-step.
struct HalfStepRules {
    ExtremumReduction reduction = ExtremumReduction::zerosAtOrigin;
    int zerosAtOrigin = 0;   ///< m of the numerator (the zerosAtOrigin reduction)
    /// Products of the extremum polynomial beyond the real end the search
    /// (the root finding counts as given up) instead of the program.
    bool overflowEndsSearch = true;
    ExtremumReading reading = ExtremumReading::modulusWithWarnings;
    ExtremumWarnings warnings;
    int extrema = 0;         ///< the frequencies placed: freqs[1..extrema]
    int unknowns = 0;        ///< the coefficients of A solved for
    SettleTest settle;
    ExtremumRows rows;
    SolvedPolynomial solved;
    /// Iterations before the half-step ends, compared for equality after each
    /// increment of a 16-bit count, so 0 or less runs until the frequencies
    /// settle (or the count wraps); none: only the settle test ends it.
    std::optional<std::int16_t> iterationLimit = 1;
};

/// The numerical kernels and what they are given.
struct ClassicalSolvers {
    BairstowSettings rootFinder;
    LinearSolverSettings linearSolver;
    Real trimThreshold = 1e-13L;  ///< of the extremum polynomial and of a monic solution (the programs' default)
};

/// A root of the positiveInPlace reading, for a program that shows it.
enum class ExtremumRootKind { complex, positive, notPositive };

/// What a program does around the iterations; each may be left empty.
struct HalfStepHooks {
    /// Before each iteration; false ends the half-step at its step limit.
    std::function<bool()> stepAllowed;
    /// The extremum polynomial before its reduction; false ends the half-step as miscounted.
    std::function<bool(const Polynomial& n)> examine;
    /// After the roots are found; true interrupts the half-step.
    std::function<bool()> interrupted;
    /// Each root of the positiveInPlace reading (k, its kind, √u).
    std::function<void(int k, ExtremumRootKind kind, Real w)> showRoot;
    /// positiveInPlace: the frequencies from the roots[1..count]; false ends the half-step as miscounted.
    std::function<bool(const RootList& roots, int count, ExtremumArray& freqs)> collect;
    /// A reading that diverged; false ends the half-step as diverged, true goes on.
    std::function<bool()> diverged;
    /// The row scale of the next system (differenceOfValues), read after diverged.
    std::function<Real()> scale;
    /// The tolerance of the next settle test (a continuation changes it).
    std::function<Real()> settleTolerance;
    /// After the settle test, with its verdict.
    std::function<void(bool settled)> settleTested;
    /// The new A: the program updates the ratio from it (by default the numerator becomes A).
    std::function<void(const Polynomial& a, ExtremumRatio& ratio)> accept;
    /// After a complete iteration, whether it counts as settled.
    std::function<bool(bool settled)> settledAfter;
    /// Between two iterations, a waiting key ends the half-step.
    std::function<bool()> keyWaiting;
};

enum class HalfStepEnd {
    completed,       ///< the iterations ended (settled, their limit, or a waiting key)
    rootsGivenUp,    ///< the root finder gave up (or the extremum polynomial is not finite)
    singularSystem,  ///< the system could not be solved, or its solution is not finite
    stepLimit,       ///< stepAllowed said no
    interrupted,     ///< the interrupted hook said yes
    diverged,        ///< the diverged hook said no
    miscounted,      ///< the examine or collect hook said no
};

struct HalfStepResult {
    HalfStepEnd end = HalfStepEnd::completed;
    Polynomial a;          ///< A after the last complete iteration (A as given before the first)
    bool settled = true;   ///< every iteration settled
    bool lastSettled = true;  ///< the last settle test held
    Real largestMove = 0;  ///< the largest move of an extremum frequency in the last settle test
    int iterations = 0;    ///< complete iterations
};

/// The scratch storage of the iterations: one for an alternation's many
/// half-steps rather than a fresh one for each.
struct HalfStepWork {
    RootList roots;
    LinearSystem system;
    /// Which extremum warnings (imprecise, invalid) were written: without a
    /// terminal each is written once for the half-steps that share this work
    /// (an alternation that diverges repeats them every iteration, megabytes
    /// of the same line); at a terminal every iteration's, as always.
    std::array<bool, 2> warned{};
};

/// Iterates A from the ratio given (A = ratio.numerator unless accept says
/// otherwise): freqs holds the frequencies found (on entry those of a
/// previous half-step), previous the frequencies the first settle test compares with.
[[nodiscard]] HalfStepResult halfStep(const Polynomial& a, ExtremumRatio ratio, const ExtremumArray& targets,
                                      ExtremumArray& freqs, ExtremumArray previous, const HalfStepRules& rules,
                                      const HalfStepHooks& hooks, const ClassicalSolvers& solvers,
                                      HalfStepWork& work);
[[nodiscard]] HalfStepResult halfStep(const Polynomial& a, ExtremumRatio ratio, const ExtremumArray& targets,
                                      ExtremumArray& freqs, ExtremumArray previous, const HalfStepRules& rules,
                                      const HalfStepHooks& hooks, const ClassicalSolvers& solvers);

}  // namespace approx
