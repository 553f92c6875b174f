#pragma once
// Internal to the kit: the cursor the screen layer keeps from what it wrote.

#include <string_view>

namespace screen {

/// Writes text to the terminal, following the cursor (columns count characters).
/// "\r\n" and a lone "\n" are line ends; "\r" returns to column 1.
void writeText(std::string_view text);
/// Output of a whole write statement is complete: on a terminal it is shown now.
void statementDone();
/// Line end as the terminal wants it: CR LF on a terminal, LF in a transcript.
void lineEnd();
/// Forget the cursor state (a test installed a fresh device).
void reset();

}  // namespace screen
