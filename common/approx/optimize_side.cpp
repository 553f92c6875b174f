#include "common/approx/optimize_side.h"

#include "common/approx/coefficient_system.h"
#include "common/approx/extremum_polynomial.h"
#include "common/console/output_channel.h"
#include "common/poly/linsolve.h"
#include "common/poly/toolbox.h"

#include <algorithm>
#include <cmath>

namespace approx {

namespace {

void writeWarning(const char* text) {
    highlightOut << text;
    highlightOut.endLine();
}

/// freqs[k] ← √|u_k| for the s − 1 lowest roots, with a warning for each that
/// is not a real u ≥ 0 (they do not stop the step). A root the reduced
/// polynomial does not have (its leading coefficients vanished) keeps the
/// previous frequency.
void takeExtremumFrequencies(int s, ExtremumArray& freqs, const ExtremumWarnings& warnings) {
    for (int k = 1; k <= s - 1; ++k) {
        if (k > regX.degree) {
            writeWarning(warnings.imprecise);
            continue;
        }
        if (rootList.im[k] != 0) writeWarning(warnings.imprecise);
        if (rootList.re[k] < 0) writeWarning(warnings.invalid);
        freqs[k] = std::sqrt(std::fabs(rootList.re[k]));
    }
}

}  // namespace

SideResult optimizeSide(Polynomial& a, const Polynomial& b, const ExtremumArray& targets, ExtremumArray& freqs,
                        const SideSettings& settings) {
    const int s = extremumCount(settings.n, settings.m);
    SideResult result;
    ExtremumArray previous = freqs;
    Polynomial current = a;
    std::int16_t count = 0;
    int steps = 0;
    LinearSystem system;
    for (;;) {
        if (findExtremumRoots(current, b, settings.m) == RootFinding::givenUp) {
            result.end = SideEnd::rootsGivenUp;
            return result;
        }
        takeExtremumFrequencies(s, freqs, settings.warnings);
        result.largestMove = 0;
        for (int k = 1; k <= s - 1; ++k) result.largestMove = std::max(result.largestMove, std::fabs(freqs[k] - previous[k]));
        const bool settled = frequenciesSettled(settings.settle, s - 1, freqs, previous);
        if (!settled) result.settled = false;
        previous = freqs;

        // Y still holds Br, the reversal findExtremumRoots made.
        buildExtremumSystem(system, settings.m, s, settings.alpha, freqs, targets, regY);
        if (!solveLinearSystem(system, s)) {
            result.end = SideEnd::singularSystem;
            return result;
        }
        loadSolvedCoefficients(system, settings.n, settings.m, s);
        current = regX;
        count = static_cast<std::int16_t>(count + 1);
        ++steps;
        if (count == settings.iterationLimit || settled || settings.keyWaiting()) break;
        if (settings.stepLimit > 0 && steps >= settings.stepLimit) {
            a = current;
            result.end = SideEnd::stepLimit;
            return result;
        }
    }
    a = current;
    return result;
}

}  // namespace approx
