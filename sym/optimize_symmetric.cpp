/*
 * Designs Q(w) so that α₀·Q/Qr, with Qr the reversed Q, takes given values at its extrema below w
 * = 1, and leaves X = α₀·Q and Y = Qr in the toolbox registers. optimizeSymmetric refuses bad
 * orders, loads the start into X and asks the targets; designSymmetric then hands a set of steps
 * to the fallback driver. Each step reads or replaces the shared registers and the one result, so
 * the start and the first classical outcome are saved aside. iterateSymmetric is the classical
 * fixed point, steered through hooks that count, stop, raise and lower α. X must hold the start
 * before either of the last two is called.
 */
#include "sym/optimize_symmetric.h"

#include "common/approx/approximation_order.h"
#include "common/approx/classical/alternation.h"
#include "common/approx/classical/half_step.h"
#include "common/approx/fallback.h"
#include "common/approx/initial_approximation.h"
#include "common/approx/input_limits.h"
#include "common/approx/polish.h"
#include "common/approx/settle_check.h"
#include "common/approx/unattended_limit.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/console/value_input.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"
#include "common/shell/initial_registers.h"
#include "common/shell/messages.h"
#include "common/shell/optimization_limit.h"
#include "common/shell/toolbox_solvers.h"
#include "sym/optimize_factored.h"

#include <algorithm>
#include <cmath>

namespace sym {

namespace {

// Start value of the previous frequencies: above the band 0 ≤ w < 1, so the
// first iteration never counts as settled.
constexpr Real previousFrequencyStart = 2;

// The fit test runs only for a valid order. It can refuse an order that is otherwise valid: n = 21
// with m = 1 passes, n = 22 with m = 0 does not, because the polynomial of the extrema would
// outgrow the largest degree.
bool parametersValid(int n, int m) { return approx::orderValid(n, m) && approx::extremumPolynomialFits(n, m); }

/// Whether an iteration from the closed form sits at its noise floor: its
/// largest move does not halve the smallest one before.
class NoiseFloor {
public:
    // last_ begins as the closed form's frequencies, so the first move measured is the distance
    // from the closed form to the first iterate.
    NoiseFloor(const ExtremumArray& start, int extrema) : last_(start), extrema_(extrema) {}
    // Takes the largest change of any frequency since the previous call and compares it with the
    // smallest progress so far. With a factor of one half, moves of 1E-10, 4E-11 and 3E-11 give
    // progress, progress (4 < 5), then the floor (3 is not below 2).
    bool reached(const ExtremumArray& freqs) {
        Real move = 0;
        for (int k = 1; k <= extrema_; ++k) move = std::max(move, std::fabs(freqs[k] - last_[k]));
        last_ = freqs;
        // The first call has to count as progress: smallest_ is still 0, and no move is below 0.
        const bool progress = first_ || move < approx::noiseFloorProgress * smallest_;
        // smallest_ stays put when there is no progress, so a larger move in the noise cannot
        // loosen the test.
        if (progress) smallest_ = move;
        first_ = false;
        return !progress;
    }

private:
    // Replaced at each call, with or without progress, so a move spans two consecutive iterations.
    ExtremumArray last_;
    int extrema_;
    bool first_ = true;
    Real smallest_ = 0;
};

/// Q(w)/Qr(w): Qr the trimmed reversal of Q.
approx::ExtremumRatio ratioOf(const Polynomial& q, Real trimThreshold) {
    // Reversing puts the zero low coefficients of Q at the top, where the trim removes them: Q =
    // 2w + w³ gives Qr = 1 + 2w², of degree 2 instead of 3. q itself is left untouched.
    Polynomial qr = q;
    reversePolynomial(qr);
    trimPolynomial(qr, trimThreshold);
    return {q, qr};
}

/// sym-approx's half-step: Q over its own reversal, the iteration diverging at
/// the first extremum that is not real, the rows αc·Q(W) − f·Qr(W) = 0, and
/// only the settle test (strictly below the tolerance) ending it.
approx::HalfStepRules symmetricRules(int n, int m, Real optimizationTolerance) {
    // Counts the coefficients left free by parity and the origin zeros: n = 5, m = 1 leaves w, w³
    // and w⁵, so s = 3 with two extrema. For n = m, s is 1 and there are no extrema, yet one
    // unknown remains.
    const int s = approx::extremumCount(n, m);
    approx::HalfStepRules rules;
    rules.reduction = approx::ExtremumReduction::zerosAtOrigin;
    rules.zerosAtOrigin = m;
    rules.reading = approx::ExtremumReading::realOrDivergent;
    rules.extrema = s - 1;
    rules.unknowns = s;
    // This is the final tolerance; during the iteration hooks.settleTolerance supplies the
    // continuation's own, which differs while α is raised.
    rules.settle = {optimizationTolerance, approx::SettleComparison::moveBelowTolerance, {"δ"}};
    rules.rows.form = approx::RowForm::differenceOfValues;
    rules.rows.zerosAtOrigin = m;
    rules.solved = {n, m, false, false};
    // The limit is kept by hooks.stepAllowed instead, where 0 can mean no limit and the count goes
    // into the result.
    rules.iterationLimit.reset();
    return rules;
}

/// Y ← Qr(w) from X = Q(w); X.cte ← α₀.
void finishRegisters(Real alpha0) {
    // Y is copied before X takes α₀, which keeps the factor out of the denominator. Because α₀
    // multiplies the constant already there, X must hold a fresh Q on entry: a second call on the
    // same X would give α₀².
    regY = regX;
    reversePolynomial(regY);
    trimPolynomial(regY);
    regX.cte = regX.cte * alpha0;
}

/// The line that ends the O command: success only for a design that met its
/// targets; a design a key interrupted says so.
void writeFinalLine(const OptimizationResult& result) {
    // met is tested first, so a design that reached its targets is reported as complete whatever
    // else happened on the way.
    highlightOut.lineFeed();
    writeLine(result.met           ? "[*] Otimizaçäo completa [*]"
              : result.interrupted ? approx::interruptedLine
                                   : "[*] Otimizaçäo näo convergiu");
}

// Both sides get the same zeros, the same α and the same targets, since the denominator is the
// mirror image of the numerator.
approx::DesignSpecification specification(int n, int m, Real alpha0, const ExtremumArray& targets) {
    approx::DesignSpecification spec;
    spec.order = n;
    spec.xOriginZeros = spec.yOriginZeros = m;
    spec.alpha = alpha0;
    spec.xTargets = spec.yTargets = targets;
    return spec;
}

/// The check of the classical iteration's result in the registers (X = α₀·Q, Y = Qr).
void checkClassical(OptimizationResult& result, int n, int m, Real alpha0, const ExtremumArray& targets) {
    // X already carries α₀ after finishRegisters, and the specification brings α separately;
    // resetting the constant to 1 keeps α from being counted twice.
    Polynomial q = regX;
    q.cte = 1;
    // The same q stands for both sides, and the last argument tells the check whether the
    // iteration itself settled. An iterate left by a key or by divergence is therefore checked as
    // not converged.
    result.check = approx::checkDesign(q, q, specification(n, m, alpha0, targets),
                                       result.end == approx::HalfStepEnd::completed);
    result.met = result.check.met();
}

// Targets are stored from index 1 to s − 1, in step with the extremum frequencies. With s = 1
// there is nothing to ask. An empty targetCheck accepts every value; calling it without the test
// would throw.
void askExtremumTargets(int s, ExtremumArray& targets, const ValueCheck<Real>& targetCheck) {
    if (s <= 1) return;
    highlightOut << "Extremos de [αQ(w)/Qr(w)] em 0≤w<1 ([1.." << (s - 1) << "])";
    highlightOut.endLine();
    for (int i = 1; i <= s - 1; ++i) {
        targets[i] = approx::defaultExtremumTarget(i, s);
        askUntilAccepted(
            [&] {
                highlightOut << "f([" << i << "])";
                readReal(targets[i]);
            },
            [&] { return targetCheck ? targetCheck(targets[i]) : std::string(); });
    }
}

}  // namespace

// Refused parameters return before the registers are touched. Otherwise the start must be in X
// before designSymmetric is called, because that is where it takes its starting polynomial from.
std::optional<OptimizationResult> optimizeSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                     const ValueCheck<Real>& targetCheck) {
    if (!parametersValid(n, m)) {
        shell::writeRefusal("Parâmetros inválidos");
        const approx::SideZeros zeros{m, "na origem"};
        shell::writeRefusal(approx::orderWithZerosProblem(n, zeros, zeros));
        return std::nullopt;
    }
    // k is the degree of the Chebyshev factor, and the other n − k zeros lie at the origin: n = 3,
    // m = 1 prints w^0.C3, while n = m = 3 prints w^2.C1.
    const int k = approx::chebyshevOrder(n, m);
    highlightOut.lineFeed();
    highlightOut << "Aproximaçäo inicial: Q(w)=[w^" << (n - k) << ".C" << k << "(w)]";
    highlightOut.endLine();
    shell::loadInitialApproximation(n, m);

    ExtremumArray targets{};
    askExtremumTargets(approx::extremumCount(n, m), targets, targetCheck);
    return designSymmetric(n, m, alpha0, optimizationTolerance, targets, [] { return keyPressed(); });
}

// Runs with the toolbox's own solvers, whose root finder reacts to a stall instead of giving up.
OptimizationResult iterateSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                    const ExtremumArray& targets, const StopTest& stop, int iterationLimit) {
    return iterateSymmetric(n, m, alpha0, optimizationTolerance, targets, stop, iterationLimit,
                            shell::toolboxSolvers(shell::Stalls::react));
}

// Builds the rules and hooks, runs halfStep on a copy of X and finishes the registers whatever the
// ending. The hooks hold references to the local result and continuation, so they are valid only
// during this call.
OptimizationResult iterateSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                    const ExtremumArray& targets, const StopTest& stop, int iterationLimit,
                                    const approx::ClassicalSolvers& solvers,
                                    const std::optional<ExtremumArray>& closedForm) {
    OptimizationResult result;
    const int s = approx::extremumCount(n, m);
    result.extremumCount = s;
    result.extremumValue = targets;
    ExtremumArray previous{};
    // A real extremum lies below 1, so its first move from 2 exceeds 1 and cannot pass a small
    // tolerance. From a closed form the start is its own frequencies, and the first iteration may
    // already settle.
    for (int i = 1; i <= s - 1; ++i) previous[i] = previousFrequencyStart;
    if (closedForm) previous = *closedForm;
    NoiseFloor noiseFloor(previous, s - 1);

    Continuation c(alpha0, optimizationTolerance);
    highlightOut.endLine();

    const approx::HalfStepRules rules = symmetricRules(n, m, optimizationTolerance);
    approx::HalfStepHooks hooks;
    // An iteration is counted only when it is allowed, so a run ended by a limit of 5 reports 5,
    // not 6.
    hooks.stepAllowed = [&] {
        if (iterationLimit > 0 && result.iterations >= iterationLimit) return false;
        ++result.iterations;
        return true;
    };
    hooks.interrupted = [&] {
        if (!stop()) return false;
        // The key stays waiting: the menu loop reads it as its next command.
        writeLine("[*] Cálculo interrompido [*]");
        return true;
    };
    // Asks whether the continuation gives up before raising α, since the raise itself could
    // overflow. Starting at 0.6 of the ceiling, the doubling would pass it, so the run ends as
    // diverged with no raise counted. Returning true lets the iteration go on with the larger α.
    hooks.diverged = [&] {
        if (continuationGivesUp(c, alpha0) != nullptr) return false;
        raiseAlpha(c);
        ++result.alphaRaises;
        return true;
    };
    // The continuation's tolerance and α of the next system.
    hooks.scale = [&] { return c.alphaC; };
    // Qr is rebuilt from each accepted Q, which keeps the two sides mirror images throughout the
    // iteration.
    hooks.accept = [&](const Polynomial& q, approx::ExtremumRatio& ratio) { ratio = ratioOf(q, solvers.trimThreshold); };
    hooks.settledAfter = [&](bool settled) {
        // From the closed form the iteration ends at its noise floor, as if settled.
        if (closedForm && !c.raised && !settled && noiseFloor.reached(result.extremumFreq)) return true;
        // Settling ends the run only at α₀. While α is raised, a settled iteration lowers it and
        // goes on: from 2·α₀ to √2·α₀, then to α₀, where the next settling counts.
        if (!(settled && c.raised)) return settled;
        lowerAlpha(c, alpha0, optimizationTolerance);
        return false;
    };
    // The settle test reads the continuation's tolerance of each iteration.
    hooks.settleTolerance = [&c] { return c.tolerance; };
    const Polynomial q = regX;
    const approx::HalfStepResult step =
        approx::halfStep(q, ratioOf(q, solvers.trimThreshold), targets, result.extremumFreq, previous, rules, hooks, solvers);
    // Replaced for every ending, so an interrupted or diverged run leaves the iterate halfStep
    // returned. finishRegisters then applies α₀, not the α the continuation had reached.
    regX = step.a;
    result.end = step.end;
    finishRegisters(alpha0);
    return result;
}

}  // namespace sym

namespace sym {

namespace {

/// Q by its zeros into the registers and the result, checked.
void takeHeld(const approx::FactoredSide& q, const std::vector<approx::AnchoredPoint>& extrema, int n, Real alpha0,
              const ExtremumArray& targets, bool converged, OptimizationResult& result) {
    // The expanded zeros give finishRegisters the fresh Q it needs. Q and its extrema then serve
    // as both sides of the design for the check.
    regX = approx::expandedPolynomial(q, n);
    finishRegisters(alpha0);
    result.extremumFreq = approx::extremumFrequencies(extrema);
    approx::FactoredState design{q, q, extrema, extrema};
    result.check = approx::checkDesign(design, specification(n, q.originZeros, alpha0, targets), converged);
    result.met = result.check.met();
    result.held = design;
}

/// The product form's result into the registers and the result.
void takeFactored(const FactoredSymmetricResult& f, int n, Real alpha0, const ExtremumArray& targets,
                  OptimizationResult& result) {
    // A reached limit is what remains for the last branch, because productForm returns before
    // calling this when the product form failed.
    result.end = f.end == approx::FactoredEnd::converged     ? approx::HalfStepEnd::completed
                 : f.end == approx::FactoredEnd::interrupted ? approx::HalfStepEnd::interrupted
                                                             : approx::HalfStepEnd::stepLimit;
    // Added to the classical count already in the result, while factoredIterations keeps the
    // product form's share apart.
    result.iterations += f.iterations;
    result.factoredIterations = f.iterations;
    result.alphaRaises += f.alphaRaises;
    takeHeld(f.q, f.extrema, n, alpha0, targets, f.end == approx::FactoredEnd::converged, result);
}

/// A design the closed form or the polish found, held (its numerator's side as Q): met, or failed without one.
approx::DesignOutcome holdIfFound(const std::optional<approx::FactoredState>& design, int n, Real alpha0,
                                  const ExtremumArray& targets, OptimizationResult& result) {
    // Without a design neither the registers nor the result change, so the classical design stays
    // in place.
    if (!design) return approx::DesignOutcome::failed;
    takeHeld(design->x, design->xExtrema, n, alpha0, targets, true, result);
    return result.met ? approx::DesignOutcome::met : approx::DesignOutcome::failed;
}

}  // namespace

// The lambdas share the registers, result and closedForm, and designWithFallback decides which of
// them run and in what order. They must stay callable in that order: what one leaves in X is what
// the next one reads.
OptimizationResult designSymmetric(int n, int m, Real alpha0, Real optimizationTolerance,
                                   const ExtremumArray& targets, const StopTest& stop) {
    // Kept because the closed form and the classical iteration both overwrite X, and the last
    // attempt has to begin from the same start again.
    const Polynomial start = regX;
    OptimizationResult result;
    Polynomial coefficientX, coefficientY;
    const approx::DesignSpecification spec = specification(n, m, alpha0, targets);
    const approx::FactoredSettings polish = approx::polishSettings(optimizationTolerance, stop);
    std::optional<approx::FactoredState> closedForm;
    const auto classicalIteration = [&](shell::Stalls stalls) {
        const auto closedFormFrequencies =
            closedForm ? std::optional(approx::extremumFrequencies(closedForm->xExtrema)) : std::nullopt;
        // Replaces the whole result, so counts and any held design from an earlier step are gone;
        // the product form later adds to these numbers.
        result = iterateSymmetric(n, m, alpha0, optimizationTolerance, targets, stop, shell::optimizationLimit(),
                                  shell::toolboxSolvers(stalls), closedFormFrequencies);
        checkClassical(result, n, m, alpha0, targets);
        return approx::coefficientOutcome({result.met, result.end == approx::HalfStepEnd::interrupted,
                                           result.end == approx::HalfStepEnd::rootsGivenUp,
                                           result.end == approx::HalfStepEnd::completed});
    };
    approx::FallbackSteps steps;
    // Without a closed form X is left alone, and the classical iteration begins from the Chebyshev
    // start.
    steps.startFromClosedForm = [&] {
        closedForm = approx::closedFormDesign(spec, approx::ClosedFormPrecision::wide);
        if (closedForm) regX = approx::expandedPolynomial(closedForm->x, n);
        return closedForm.has_value();
    };
    // The root finder gives up here instead of opening its dialog, so that the other form can be
    // tried unattended. The registers are saved at once, before a later step overwrites them.
    steps.coefficientForm = [&] {
        const approx::DesignOutcome outcome = classicalIteration(shell::Stalls::giveUp);
        coefficientX = regX;
        coefficientY = regY;
        return outcome;
    };
    // Dereferences closedForm, so it may run only after startFromClosedForm returned true and
    // before the dialog step clears it.
    steps.acceptClosedForm = [&] {
        return holdIfFound(approx::acceptedClosedForm(spec, *closedForm, polish), n, alpha0, targets, result);
    };
    steps.polish = [&] {
        Polynomial q = regX;
        q.cte = 1;
        const auto classical = approx::factoredStateOf(q, q, result.extremumFreq, result.extremumFreq, spec);
        return holdIfFound(classical ? approx::polishedDesign(spec, *classical, polish) : std::nullopt, n, alpha0,
                           targets, result);
    };
    // Builds its own Chebyshev start and does not read X. On failure it names the reason and
    // leaves registers and result as the classical iteration left them.
    steps.productForm = [&] {
        const FactoredSymmetricResult f =
            iterateSymmetricFactored(n, m, alpha0, optimizationTolerance, targets, stop, shell::optimizationLimit());
        if (f.end == approx::FactoredEnd::failed) {
            highlightOut << "[*] Forma fatorada: " << f.reason;
            highlightOut.endLine();
            return approx::DesignOutcome::failed;
        }
        takeFactored(f, n, alpha0, targets, result);
        if (result.met) return approx::DesignOutcome::met;
        return f.end == approx::FactoredEnd::interrupted ? approx::DesignOutcome::interrupted
                                                         : approx::DesignOutcome::missed;
    };
    // Clearing closedForm matters as much as restoring X: otherwise the iteration would take the
    // closed form's frequencies as its previous ones and stop at the noise floor.
    steps.coefficientFormWithDialog = [&] {
        regX = start;
        closedForm.reset();
        return classicalIteration(shell::Stalls::react);
    };
    // The saved pair already carries α₀ and the reversal, so it goes back without finishRegisters.
    steps.giveUp = [&](approx::DesignOutcome) {
        regX = coefficientX;
        regY = coefficientY;
    };
    const approx::FallbackResult ended = approx::designWithFallback(steps);
    // A key pressed after the targets were met does not count as an interruption.
    result.interrupted = !result.met && ended.outcome == approx::DesignOutcome::interrupted;
    writeFinalLine(result);
    return result;
}

}  // namespace sym
