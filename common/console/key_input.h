#pragma once
// Reading keys: one at a time, without echo.

/// One key code, without echo: printable characters as themselves (a character
/// beyond ASCII as its Unicode code point), Enter 13, Backspace 8, Esc 27,
/// Ctrl-Q 17; extended keys as 0 followed on the next read by the scan code
/// (Up 72, Down 80, Left 75, Right 77, Home 71, End 79, Ins 82, Del 83).
/// When input ends (script input, a closed terminal) the program ends with code 255.
/// A caller that takes menu letters should read and drop the scan code after a 0
/// (Del's 83 is an 'S', Up's 72 an 'H').
int readKey();
/// readKey with 'a'..'z' turned into 'A'..'Z'.
int readKeyUpper();
/// readKeyUpper for menus and single-key choices: an extended key is read whole
/// and returned as 0, so its scan code (Up 72 = 'H', Del 83 = 'S') never acts
/// as a command. Esc leaves a dialog open (cancellable_dialog.h); a menu,
/// outside any dialog, gets it as its key.
int readCommandKey();
/// Whether a key is waiting; never takes it out. Always false for script input.
bool keyPressed();
/// Whether keys come from a terminal, where a user can answer (not a pipe or a file).
bool inputIsTerminal();

namespace keys {
/// Drops decoded keys and bytes read ahead (a test installed a fresh device).
void reset();
}  // namespace keys
