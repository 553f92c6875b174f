#pragma once
// Key ?: the instructions screen, 23 fixed lines with circuit diagrams.

#include <string_view>

namespace tabelor {

inline constexpr int instructionLineCount = 23;

/// Line i (1-based) as written to highlightOut, brackets included.
std::string_view instructionLine(int i);
void showInstructions();

}  // namespace tabelor
