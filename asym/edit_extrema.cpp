/*
 * Runs a question loop over one side's extremum targets. Each pass lists the targets with
 * attenuations computed afresh from them, asks for an action, then for an index, and changes that
 * one target in the caller's array. Only the targets last: the attenuations are a local array,
 * used as the default answer when the user would rather give decibels than a target.
 */
#include "asym/edit_extrema.h"

#include "common/approx/input_limits.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace asym {

namespace {

void writeReal(Real value) {
    highlightOut.writeReal(value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
}

/// The list of targets; fills attenuations[1..s−1] as the defaults of A.
void listExtrema(const ExtremumArray& values, int s, const char* name, Side side, Real epsilon, Real alpha,
                 ExtremumArray& attenuations) {
    highlightOut << "Extremos de [" << name << "] em 0≤w<1:";
    highlightOut.endLine();
    // Index 0 is unused and the last target is s − 1: with s = 4 the list shows 1, 2 and 3.
    for (int i = 1; i <= s - 1; ++i) {
        const Real a = approx::extremumAttenuation(side, values[i], epsilon, alpha);
        attenuations[i] = a;
        highlightOut << "f([" << i << "]): ";
        writeReal(values[i]);
        highlightOut << "   Aten([" << i << "]): ";
        writeReal(a);
        highlightOut << " dB";
        if (a >= approx::infiniteAttenuation) highlightOut << " (inf)";
        highlightOut.endLine();
    }
}

int askAction() {
    highlightOut << "Mudar [f], [A]tenuaçäo, [S]inal de f ou [C]ontinuar: ";
    // Any other key is dropped without an echo and the question is not repeated.
    for (;;) {
        const int key = readCommandKey();
        if (key == 'F' || key == 'A' || key == 'S' || key == 'C') {
            highlightOut << "[" << static_cast<char>(key) << "]";
            highlightOut.endLine();
            return key;
        }
    }
}

void askIndex(std::int16_t& index, int s) {
    promptInt("Indice", index, [s](int i) { return approx::indexProblem(i, s - 1); });
}

// The answer is read straight into values[index], so the check sees the new value and a refused
// one stays there until the next answer replaces it.
void changeTarget(ExtremumArray& values, int index, Side side, Real epsilon, Real alpha) {
    askUntilAccepted(
        [&] {
            highlightOut << "Extremo f([" << index << "])";
            readReal(values[index]);
        },
        [&] { return approx::extremumTargetProblem(side, values[index], epsilon, alpha); });
}

/// A new attenuation for target index; 0 dB on the Y side has no finite target
/// (it would need an infinite α·Y/Xr), and the target it gives must be one the
/// dialog takes: both are asked again.
void changeAttenuation(ExtremumArray& values, int index, Side side, Real epsilon, Real alpha,
                       ExtremumArray& attenuations) {
    Real a = attenuations[index];
    // The candidate is kept apart so that values[index] still holds the old target, whose sign is
    // needed, while answers are being refused.
    Real target = values[index];
    askUntilAccepted(
        [&] {
            highlightOut << "Atenuaçäo no extremo f([" << index << "])";
            readReal(a);
            // A typed minus sign is ignored: −3 counts as 3 dB.
            a = std::fabs(a);
        },
        [&]() -> std::string {
            if (!approx::hasFiniteTarget(side, a)) return "Atenuaçäo nula näo tem extremo finito";
            const Real v = approx::targetMagnitude(side, a, epsilon, alpha);
            // An attenuation fixes only the magnitude, so the sign comes from the old target: with
            // v = 6, a target of −2 becomes −6. An old target of 0 takes the minus branch.
            target = values[index] > 0 ? v : -v;
            return approx::extremumTargetProblem(side, target, epsilon, alpha);
        });
    values[index] = target;
}

}  // namespace

// Needs s ≥ 2, since with s = 1 there is no index to choose; prepareSide checks this before
// calling.
void editExtrema(ExtremumArray& values, int s, const char* name, Side side, Real epsilon, Real alpha) {
    ExtremumArray attenuations{};
    // Declared outside the loop, so the next index question starts from the extremum changed last.
    std::int16_t index = 1;
    for (;;) {
        listExtrema(values, s, name, side, epsilon, alpha, attenuations);
        const int action = askAction();
        if (action == 'C') return;
        askIndex(index, s);
        if (action == 'F') {
            changeTarget(values, index, side, epsilon, alpha);
        } else if (action == 'A') {
            changeAttenuation(values, index, side, epsilon, alpha, attenuations);
        } else {
            values[index] = -values[index];
        }
    }
}

}  // namespace asym
