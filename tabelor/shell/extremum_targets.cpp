/*
 * Converts between the target value of an extremum and its attenuation, and runs the dialog that
 * edits either. The targets are the only lasting state: the attenuations are recomputed from them
 * at each display, so an edited attenuation takes effect only through the target it gives.
 * editExtremumTargets() loops over showing the table, reading a key, reading an index and editing
 * one target, until Enter. Both arrays are used from index 1.
 */
#include "tabelor/shell/extremum_targets.h"

#include "common/approx/extremum_attenuation.h"
#include "common/approx/input_limits.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace tabelor {

Real targetAttenuation(Real t, Real epsilon, Real alpha, bool isX) {
    return approx::extremumAttenuation(isX ? approx::Side::x : approx::Side::y, t, epsilon, alpha);
}

// t is both input and output: its old sign is kept and only its magnitude is replaced. The test
// for a finite target comes before any write, so a false result leaves t as it was.
bool targetFromAttenuation(Real a, Real epsilon, Real alpha, bool isX, Real& t) {
    const approx::Side side = isX ? approx::Side::x : approx::Side::y;
    a = std::fabs(a);
    if (!approx::hasFiniteTarget(side, a)) return false;  // 0 dB would need an infinite Y target
    const Real magnitude = approx::targetMagnitude(side, a, epsilon, alpha);
    // A zero target is written unsigned.
    if (magnitude == 0) t = 0;
    else t = (t > 0) ? magnitude : -magnitude;
    return true;
}

namespace {

// Besides printing, it fills attenuations, and editAttenuation() relies on this to start from the
// value shown for the chosen extremum.
void showTargets(const std::array<Real, 21>& targets, std::array<Real, 21>& attenuations, int extrema,
                 Real epsilon, Real alpha, std::string_view title, bool isX) {
    const int width = toolboxSettings.realWidth;
    const int decimals = toolboxSettings.realDecimals;
    highlightOut << "Extremos de [" << title << "] em 0≤w<1:";
    highlightOut.endLine();
    for (int i = 1; i <= extrema; ++i) {
        const auto index = static_cast<std::size_t>(i);
        attenuations[index] = targetAttenuation(targets[index], epsilon, alpha, isX);
        highlightOut << "f([" << i << "]): ";
        highlightOut.writeReal(targets[index], width, decimals);
        highlightOut << "   Aten([" << i << "]): ";
        highlightOut.writeReal(attenuations[index], width, decimals);
        highlightOut << " dB";
        // At or above infiniteAttenuation the figure stands for an infinite loss, as for a zero
        // target on the Y side, and is marked so.
        if (attenuations[index] >= infiniteAttenuation) plainOut << " (inf)";
        plainOut.endLine();
    }
}

/// Enter, F or A; the key is echoed highlighted on a line of its own.
int readEditorChoice() {
    highlightOut << "Mudar [f], [A]tenuaçäo ou confirmar ([Cr]): ";
    int key = 0;
    // Other keys are passed over without an echo; 13 is Enter, echoed as an empty pair of
    // brackets.
    do key = readCommandKey();
    while (key != 13 && key != 'F' && key != 'A');
    highlightOut << "[";
    if (key != 13) highlightOut << static_cast<char>(key);
    highlightOut << "]";
    highlightOut.endLine();
    return key;
}

// extrema is passed to the check as the upper bound, so that the index can serve to address the
// arrays.
void readIndex(std::int16_t& index, int extrema) {
    promptInt("Indice", index, [extrema](int i) { return approx::indexProblem(i, extrema); });
}

approx::Side sideOf(bool isX) { return isX ? approx::Side::x : approx::Side::y; }

// The value is read into the target itself and checked afterwards, unlike in editAttenuation(),
// which works on a copy.
void editTarget(Real& target, int index, Real epsilon, Real alpha, bool isX) {
    askUntilAccepted(
        [&] {
            highlightOut << "Extremo f([" << index << "])";
            readReal(target);
        },
        [&] { return approx::extremumTargetProblem(sideOf(isX), target, epsilon, alpha); });
}

/// The target stays as it was until an attenuation gives one that can be taken.
void editAttenuation(Real& target, Real& attenuation, int index, Real epsilon, Real alpha, bool isX) {
    askUntilAccepted(
        [&] {
            highlightOut << "Atenuaçäo no extremo f([" << index << "]) (dB)";
            readReal(attenuation);
        },
        [&]() -> std::string {
            // The copy starts from the current target to pass on its sign: with ε = 0.5 on the X
            // side, a target of -1 and 3 dB give about -1.995. Only a copy without a problem is
            // written back.
            Real t = target;
            if (!targetFromAttenuation(attenuation, epsilon, alpha, isX, t)) return "Atenuaçäo inválida (0 dB näo tem alvo finito)";
            std::string problem = approx::extremumTargetProblem(sideOf(isX), t, epsilon, alpha);
            if (problem.empty()) target = t;
            return problem;
        });
}

}  // namespace

// The arrays hold 21 values and index 0 is unused, so (n - d) / 2 must not exceed 20. For n = 7
// and d = 1 there are 3 targets to edit, at 1 to 3.
bool editExtremumTargets(std::array<Real, 21>& targets, Real epsilon, Real alpha, int n, int d,
                         std::string_view title, bool isX) {
    const int extrema = (n - d) / 2;  // K − 1
    // Without extrema there is nothing to choose, so it returns before showing anything or waiting
    // for a key.
    if (extrema < 1) return false;
    bool changed = false;
    std::array<Real, 21> attenuations{};
    // Declared outside the loop, so the next index prompt starts from the extremum edited last.
    std::int16_t index = 1;
    for (;;) {
        showTargets(targets, attenuations, extrema, epsilon, alpha, title, isX);
        const int key = readEditorChoice();
        if (key == 13) return changed;
        readIndex(index, extrema);
        const auto at = static_cast<std::size_t>(index);
        if (key == 'F') {
            editTarget(targets[at], index, epsilon, alpha, isX);
        } else {
            editAttenuation(targets[at], attenuations[at], index, epsilon, alpha, isX);
        }
        // Set after either kind of edit, without comparing the new value with the old one.
        changed = true;
    }
}

}  // namespace tabelor
