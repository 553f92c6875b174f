#include "common/shell/register_commands.h"

#include "common/approx/characteristic_polynomials.h"
#include "common/approx/epsilon_alpha.h"
#include "common/approx/fallback.h"
#include "common/approx/input_limits.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/poly/normalize.h"
#include "common/poly/polished_root_list.h"
#include "common/poly/polyfile.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "common/shell/messages.h"

namespace shell {

bool computeEpsilonAlpha(Real amax, Real amin, Real& epsilon, Real& alpha) {
    const auto computed = approx::epsilonAlpha(amax, amin, approx::DecibelExponent::timesOneTenth);
    if (!computed) {
        writeRefusal("Parâmetros inválidos");
        return false;
    }
    if (const std::string problem = approx::attenuationLimitsProblem(amin, amax); !problem.empty()) {
        writeRefusal(problem);
        return false;
    }
    epsilon = computed->epsilon;
    highlightOut.lineFeed();
    writeRealLine("[ε]: ", epsilon);
    alpha = computed->alpha;
    writeRealLine("[α]: ", alpha);
    return true;
}

void listFunction(std::string_view numeratorHeading, std::string_view denominatorHeading,
                  std::string_view denominatorName) {
    writeLine(numeratorHeading);
    listPolynomial(regX);
    writeLine(denominatorHeading);
    listPolynomial(regY, denominatorName);
}

namespace {

bool characteristicPolynomialsPossible(Real epsilon) {
    if (epsilon == 0) {
        writeRefusal("ε ainda näo calculado: use antes a [O]timizaçäo");
        return false;
    }
    if (regX.cte == 0) {
        writeRefusal("Constante α nula");
        return false;
    }
    return true;
}

}  // namespace

void generateCharacteristicPolynomials(Real epsilon, const OptimizedResult& result) {
    if (result.unconverged) {
        writeLine(notConvergedLine);
        return;
    }
    if (result.interrupted) writeLine(approx::interruptedLine);
    if (!characteristicPolynomialsPossible(epsilon)) return;
    const auto fromZeros = result.held ? heldCharacteristicPolynomials(*result.held, epsilon) : std::nullopt;
    // Z and T keep K(jw) while X and Y become F(s) and P(s).
    regZ = regX;
    regT = regY;
    if (fromZeros) {
        regX = fromZeros->f;
        regY = fromZeros->p;
    } else {
        approx::characteristicPolynomials(regX, regY, epsilon, toolboxSettings.trimThreshold);
    }
    writeLine("Polinômio [P(s)]:");
    listPolynomial(regY);
    writeLine("Polinômio [F(s)]:");
    listPolynomial(regX);
    regX = regZ;
    regY = regT;
}

void plotRegisters(CharPlotInput input, Real plotLimitX, Real plotLimitY, const OptimizedResult& result) {
    PlotView view{0, plotLimitX, -plotLimitY, plotLimitY};
    input.x = &regX;
    input.y = &regY;
    if (result.held) input.value = [&held = *result.held](Real w) { return heldValue(held, w); };
    input.view = &view;
    characteristicPlot(input);
}

void scaleFrequencyCommand(OptimizedResult& result) {
    if (result.held && scaleHeldFrequency(*result.held)) return;
    // A failure has written its own line and left X and Y as they were; after
    // a success they no longer hold the design the zeros held.
    if (normalizeFrequency()) result.held.reset();
}

void findAndListRoots() {
    const Polynomial asGiven = regX;
    // Only exact zeros: a small leading coefficient is a root far out, which the
    // user asked for.
    while (regX.degree > 0 && regX.a[regX.degree] == 0) --regX.degree;
    // A root finding the user gave up lists nothing (rootsFound stays false);
    // one that found every root is polished to the digits the list prints.
    if (findRootsBairstow() == RootFinding::found) polishRootList(regX, rootList);
    listRootList();
    regX = asGiven;
}

}  // namespace shell

namespace shell {

void listNumeratorRoots(const OptimizedResult& result) {
    if (result.held) {
        listHeldNumeratorRoots(*result.held);
    } else {
        findAndListRoots();
    }
}

void listDenominatorRoots(const OptimizedResult& result) {
    if (result.held) {
        listHeldDenominatorRoots(*result.held);
        return;
    }
    regT = regX;
    regX = regY;
    findAndListRoots();
    regX = regT;
}

}  // namespace shell
