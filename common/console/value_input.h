#pragma once
// Values typed in a field with an editable default. Inside a dialog run by
// runCancellable (cancellable_dialog.h), Esc in any of them leaves the dialog;
// outside one it is ignored.

#include "common/numeric/real.h"

#include <cstdint>
#include <string>

/// Edits text in place on row y from column x, cursor at c (1-based), until Enter.
/// On a terminal the field is redrawn after each key; with script input or a
/// transcript it shows the default and, if changed, " → " and the final text.
void editField(std::string& text, int x, int y, int c);
/// ": ", then the value's formatCompact text as an editable default; a valid real only.
void readReal(Real& value);
/// ": ", then the value's decimal text; a 16-bit integer ("$" hexadecimal, low 16 bits kept).
void readInt(std::int16_t& value);
/// "? ([S]) [" or "? ([N]) [", then S, N or Enter.
void askYesNo(bool& answer);
/// The ordinary line input: echoed, Backspace edits, Enter ends, at most 255 characters.
std::string readLine();
