/*
 * Runs the console side of a rational approximation program: start-up, a key-driven menu loop,
 * prompts that edit values in place, and listings and plots of registers X and Y. startProgram has
 * to come first, since it brings up the console and gives the registers a valid content; menuLoop
 * then passes keys to the caller's callback until Esc. The functions share the global registers
 * and toolboxSettings, and a check that fails writes a refusal and returns false.
 */
#include "sym/shared/program_shell.h"

#include "common/graphics/graphics.h"
#include "common/poly/polyfile.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <cstdlib>

namespace symshared {

void startProgram(ProgramKind program) {
    consoleInit(program);
    // The plot always uses the 640×200 two-colour mode; a missing display is
    // told when the plot enters graphics mode.
    const char* driverPath = std::getenv("TPBGI");
    graphics::initGraph(graphics::cga, graphics::cgaMode640x200, driverPath ? driverPath : "");
    textMode80();

    regX = Polynomial{};
    regX.a[0] = 1;
    regX.cte = 1;
    // The push duplicates X into Y, so a listing or plot has a valid denominator before any
    // command has run.
    pushRegisters();
    clearScreen();
}

void printMenu(std::span<const char* const> lines) {
    for (const char* line : lines) writeLine(line);
}

void menuLoop(std::span<const char* const> menuLines, const std::function<void(int key)>& runCommand) {
    constexpr int keyEnter = 13;
    constexpr int keyEsc = 27;
    for (;;) {
        // A command may leave the cursor mid-line; the mark then moves to a fresh line, and from
        // column 1 no blank line is added.
        if (whereX() > 1) highlightOut.endLine();
        writeLine("[#]");
        const int key = readCommandKey();
        if (key == keyEsc) terminateProgram(0);
        if (key == keyEnter)
            printMenu(menuLines);
        else
            runCommand(key);
    }
}

void writeLine(std::string_view text) {
    highlightOut << text;
    highlightOut.endLine();
}

void writeRefusal(std::string_view text) {
    highlightOut << "[*] " << text << " [*]";
    highlightOut.endLine();
}

void writeRealLine(std::string_view label, Real value) {
    highlightOut << label;
    highlightOut.writeReal(value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    highlightOut.endLine();
}

void promptReal(std::string_view label, Real& value) {
    plainOut << label;
    readReal(value);
}

void promptInt(std::string_view label, std::int16_t& value) {
    plainOut << label;
    readInt(value);
}

void promptPlotLimit(std::string_view label, Real& value) {
    for (;;) {
        promptReal(label, value);
        if (value != 0) return;
        writeRefusal("O limite do gráfico deve ser diferente de 0");
        // Replaces the default offered on the next round, so Enter alone gives 4 instead of the
        // refused 0 again.
        value = 4;
    }
}

void promptTolerances(Real& optimizationTolerance) {
    ToolboxSettings& t = toolboxSettings;
    promptReal("Tol. p/raizes", t.rootTolerance);
    promptReal("Aprox. inicial real", t.initialApproxRe);
    promptReal("Aprox. inicial imag", t.initialApproxIm);
    promptReal("Tol. p/normalizaçäo", t.trimThreshold);
    promptReal("Tol. p/otimizaçäo", optimizationTolerance);
    promptReal("Tol. p/pivot", t.pivotTolerance);
}

void promptRealFormat() {
    promptInt("Campo para reais", toolboxSettings.realWidth);
    promptInt("Decimais para reais", toolboxSettings.realDecimals);
}

namespace {

// 10^(a/10) stays finite in an 80-bit real up to about 49 300 dB.
constexpr Real largestAttenuation = 49000;

/// sqrt(10^(a/10) − 1), or 0 when a cannot give a usable positive value.
Real attenuationRatio(Real a) {
    // Written as !(a > 0) so that a NaN is refused too; a <= 0 would let it through.
    if (!(a > 0) || a > largestAttenuation) return 0;
    // For a tiny a the power rounds to 1 and the result is 0, the same value as for a refused
    // input.
    return std::sqrt(power(10, 0.1L * a) - 1);
}

}  // namespace

bool computeEpsilonAlpha(Real amax, Real amin, Real& epsilon, Real& alpha) {
    // Both ratios go into locals first, so a refusal leaves the caller's values untouched.
    const Real e = attenuationRatio(amax);
    const Real floor = attenuationRatio(amin);
    if (e == 0 || floor == 0) {
        writeRefusal("Parâmetros inválidos");
        return false;
    }
    epsilon = e;
    highlightOut.lineFeed();
    writeRealLine("[ε]: ", epsilon);
    // With amax = 3 and amin = 20, ε ≈ 0.998 and floor = √99 ≈ 9.95, so α ≈ 3.16. The check above
    // keeps the divisor from being 0.
    alpha = std::sqrt(floor / epsilon);
    writeRealLine("[α]: ", alpha);
    return true;
}

void listFunction(std::string_view numeratorHeading, std::string_view denominatorHeading) {
    writeLine(numeratorHeading);
    listPolynomial(regX);
    writeLine(denominatorHeading);
    listPolynomial(regY);
}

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

void plotRegisters(CharPlotInput input, Real plotLimitX, Real plotLimitY) {
    // The view is rebuilt from the limits at each call and lives only until this function returns;
    // input is a by-value copy, so the caller's own never points to it.
    PlotView view{0, plotLimitX, -plotLimitY, plotLimitY};
    input.x = &regX;
    input.y = &regY;
    input.view = &view;
    characteristicPlot(input);
}

void listCharacteristicPolynomials() {
    writeLine("Polinômio [P(s)]:");
    listPolynomial(regY);
    writeLine("Polinômio [F(s)]:");
    listPolynomial(regX);
}

}  // namespace symshared
