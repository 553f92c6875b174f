#pragma once
// What the two rational approximation programs share around their commands:
// the start-up, the menu loop with its "[#]" mark, and the small output and
// prompt forms their commands use.

#include "console/console.h"
#include "console/real.h"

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

/// "[#]" on a line of its own, then one command key (readCommandKey) for runCommand, for
/// ever: a key without a command only gives the next mark.
[[noreturn]] void menuLoop(const std::function<void(int key)>& runCommand);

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

/// The F(s)/P(s) listing of the K command, from registers X = F(s) and Y = P(s).
void listCharacteristicPolynomials();

}  // namespace symshared
