#pragma once
// Start-up, banner, main menu and parameters dialog of multiband-approx.

#include "multiband/state.h"

#include <string_view>

namespace multiband {

/// The banner's credits and version line (--version shows it too).
inline constexpr std::string_view versionLine = "Filtros analógicos, versäo 1.1 de 24/07/2003 - Precisäo extendida";
/// The version alone, as the JSON files name it.
inline constexpr std::string_view programVersion = "1.1 de 24/07/2003";

void writeBanner();
void writeMenu();
/// The T dialog: every parameter edited in place, in menu order.
void parametersDialog(MultibandState& state);
/// Runs the command of one menu key; false for the key that ends the program.
bool runMenuKey(MultibandState& state, int key);
/// Start-up in order (console kit, graphics, start values, banner, menu) and the
/// menu loop; returns only through the end of the program.
[[noreturn]] void runProgram();

}  // namespace multiband
