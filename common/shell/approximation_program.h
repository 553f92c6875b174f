#pragma once
// The skeleton sym-approx and asym-approx share: the start-up and the menu
// loop with its "[#]" mark.

#include "common/poly/program_profile.h"

#include <functional>
#include <span>

namespace shell {

/// The frequency normalization's texts in both approximation programs.
inline constexpr NormalizationTexts approximationNormalizationTexts{"wp=", " [*]", "[*] K(jw)/ε escalado [*]"};

/// Console up (no message of its own for code 1), the program's toolbox
/// profile installed, the graphics layer opened in the CGA 640×200 two-colour
/// mode (TPBGI recorded), back to text mode, X = Y = the constant 1
/// (K(jw)/ε = 1 everywhere), screen cleared.
void startApproximationProgram(const ToolboxProfile& profile);

/// The menu through highlightOut, one line each.
void printMenu(std::span<const char* const> lines);

/// "[#]" on a line of its own, then one command key (readCommandKey), for ever:
/// Esc ends the program (code 0), Enter prints the menu again, every other key
/// goes to runCommand (a key without a command only gives the next mark).
[[noreturn]] void menuLoop(std::span<const char* const> menuLines, const std::function<void(int key)>& runCommand);

}  // namespace shell
