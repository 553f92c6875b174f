#include "common/poly/normalize.h"

#include "common/console/key_input.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/poly/program_profile.h"
#include "common/poly/registers.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <string>

namespace {

const NormalizationTexts& texts() { return toolboxProfile().normalization; }

void reportFailure(const char* reason) {
    highlightOut.lineFeed();
    highlightOut << "[*] Normalizaçäo interrompida: " << reason << texts().failureSuffix;
    highlightOut.endLine();
}

// Newton's method from w = 1 reaches the edge in a handful of steps; this many
// without settling means it never will (it can cycle between estimates).
constexpr int normalizationStepLimit = 100;

/// Newton's method from w = 1 on the coefficients of the difference N − D.
/// False, with the message written, when the derivative vanishes, an iterate
/// leaves the positive axis (the scaling needs wp > 0), or the estimates do
/// not settle (they go round a cycle, or the step limit passes). An estimate
/// that repeats exactly is the edge to the last bit.
bool passbandEdge(const Polynomial& difference, Real& wp) {
    const int m = difference.degree;
    Real w = 1;
    Real previous = 1, beforePrevious = 1;
    Real step = 0;
    int steps = 0;
    do {
        Real p = 0, d = 0;
        for (int k = m; k >= 0; --k) {
            p = p * w + difference.a[k];
            if (k != 0) d = d * w + k * difference.a[k];
        }
        if (d == 0) {
            reportFailure("derivada nula");
            return false;
        }
        step = p / d;
        w = w - step;
        plainOut.writeProgress(std::string(texts().progressLabel) +
                               formatFixed(w, toolboxSettings.realWidth, toolboxSettings.realDecimals));
        if (!(w > 0) || !std::isfinite(w)) {
            reportFailure("wp ≤ 0");
            return false;
        }
        if (w == previous) break;
        if (++steps == normalizationStepLimit || (steps > 1 && w == beforePrevious)) {
            reportFailure("sem convergência");
            return false;
        }
        beforePrevious = previous;
        previous = w;
    } while (!(std::fabs(step) < toolboxSettings.rootTolerance) && !keyPressed());
    wp = w;
    return true;
}

// P(wp·w)/wp^degree: every coefficient below the leading one divided by wp^(degree − k).
void scaleFrequency(Polynomial& p, Real wp) {
    for (int k = 0; k <= p.degree - 1; ++k) p.a[k] = p.a[k] / power(wp, p.degree - k);
}

}  // namespace

bool normalizeFrequency() {
    checkDegree(regX.degree, "normalizeFrequency (X)");
    checkDegree(regY.degree, "normalizeFrequency (Y)");
    const Polynomial x = regX, y = regY, z = regZ, t = regT;

    // X := N − D with both constants folded in; afterwards Y = N, Z = T = D.
    regT = regY;
    regZ = regX;
    regX = regY;
    regY = regZ;
    subtractRegisters();

    Real wp = 0;
    if (!passbandEdge(regX, wp)) {
        regX = x;
        regY = y;
        regZ = z;
        regT = t;
        return false;
    }

    regX = regY;
    regY = regZ;
    scaleFrequency(regX, wp);
    scaleFrequency(regY, wp);
    // Both are now divided by wp^degree of X; the constant of Y makes up the difference.
    regY.cte = regY.cte / power(wp, regX.degree - regY.degree);

    highlightOut.lineFeed();
    highlightOut << texts().doneLine;
    highlightOut.endLine();
    return true;
}
