#pragma once
// Start-up and every end of a program: the console kit installed, the
// termination handler with its Portuguese messages, and the exits.

#include <string_view>

/// The termination texts that differ from one program to another.
struct TerminationTexts {
    /// The message of code 1 (no graphics driver); empty: "Gráfico impossível sem terminal nem pasta de PNG".
    std::string_view driverNotFound;
};

/// Once at start-up: terminal layer up, termination handler installed,
/// floating-point traps on, highlightOut opened.
void consoleInit(const TerminationTexts& texts = {});

/// Ends the program with a termination code (0: normal end, silent). A non-zero
/// code leaves any picture (through textMode80), writes the Portuguese message
/// of the code table and two line ends, restores the terminal and exits with
/// the code as status.
[[noreturn]] void terminateProgram(int code);

/// Ends the program with an exit status and no message (a run that reports
/// its own outcome, such as batch mode): the terminal restored as at every end.
[[noreturn]] void terminateWithStatus(int status);

/// A bound the toolbox guards was breached: writes "[*] Erro interno: " and the
/// message, then ends the program with code 201 (range check).
[[noreturn]] void internalError(std::string_view message);
