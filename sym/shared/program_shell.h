#pragma once
// What the two rational approximation programs share around their commands:
// the start-up, the menu loop with its "[#]" mark, and the small output and
// prompt forms their commands use.

#include "common/console/console.h"
#include "common/console/real.h"
#include "common/plot/charplot.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace symshared {

/// Console up, the graphics layer opened in the CGA 640×200 two-colour mode
/// (TPBGI recorded), back to text mode, X = Y = the constant 1 (K(jw)/ε = 1
/// everywhere), screen cleared.
void startProgram(ProgramKind program);

/// The menu through highlightOut, one line each.
void printMenu(std::span<const char* const> lines);

/// "[#]" on a line of its own, then one command key (readCommandKey), for ever:
/// Esc ends the program (code 0), Enter prints the menu again, every other key
/// goes to runCommand (a key without a command only gives the next mark).
[[noreturn]] void menuLoop(std::span<const char* const> menuLines, const std::function<void(int key)>& runCommand);

/// highlightOut text, line end.
void writeLine(std::string_view text);
/// "[*] text [*]" on a line.
void writeRefusal(std::string_view text);
/// label, the real in the field realWidth with realDecimals decimals, line end.
void writeRealLine(std::string_view label, Real value);

/// The label on plainOut, then the value's editor with the current value as default.
void promptReal(std::string_view label, Real& value);
void promptInt(std::string_view label, std::int16_t& value);
/// promptReal for an initial plot limit, asked again while it is 0: the plot's
/// window would have no width or height.
void promptPlotLimit(std::string_view label, Real& value);

/// The tolerances both programs share, in their dialog order: "Tol. p/raizes" …
/// "Tol. p/pivot", with the program's optimization tolerance in fifth place.
void promptTolerances(Real& optimizationTolerance);
/// "Campo para reais" and "Decimais para reais".
void promptRealFormat();

/// ε = sqrt(10^(amax/10) − 1) and α = sqrt(sqrt(10^(amin/10) − 1)/ε), each written
/// on its line after a line feed. Attenuations for which either is 0 or the power
/// overflows (a ≤ 0, a below about 1e-18 dB, a above 49000 dB) are refused with
/// "[*] Parâmetros inválidos [*]" and leave both as they were.
bool computeEpsilonAlpha(Real amax, Real amin, Real& epsilon, Real& alpha);

/// L: the numerator in X and the denominator in Y, each under its heading.
void listFunction(std::string_view numeratorHeading, std::string_view denominatorHeading);

/// K needs ε (set by the first O) and a non-zero constant in X: P(s).cte divides
/// by both. Writes the refusal and returns false otherwise.
bool characteristicPolynomialsPossible(Real epsilon);
/// G: the plot of K(jw)/ε from registers X and Y, the view starting at
/// 0 … plotLimitX by ±plotLimitY; input carries the form and what it reads besides.
void plotRegisters(CharPlotInput input, Real plotLimitX, Real plotLimitY);

/// The F(s)/P(s) listing of the K command, from registers X = F(s) and Y = P(s).
void listCharacteristicPolynomials();

}  // namespace symshared
