#pragma once
// Raw terminal access, for the graphics layer.

#include <string_view>

/// Whether standard output is a terminal (escape sequences are written only then).
bool outputIsTerminal();
/// Writes bytes to the terminal as they are (no colour handling, cursor column
/// untouched), after the text written so far; nothing when output is not a terminal.
void terminalWriteRaw(std::string_view bytes);
/// Enters or leaves the alternate screen; every way out of the program leaves it.
void terminalAlternateScreen(bool on);
/// The terminal's size in characters (80×25 when it cannot be asked).
int terminalColumns();
int terminalRows();
