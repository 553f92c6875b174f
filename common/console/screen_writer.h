#pragma once
// Internal to the kit: the cursor the screen layer keeps from what it wrote.

#include <cstddef>
#include <string_view>

namespace screen {

/// Writes text to the terminal, following the cursor (columns count characters).
/// "\r\n" and a lone "\n" are line ends; "\r" returns to column 1.
void writeText(std::string_view text);
/// One version of a line that rewrites itself in place (a progress line),
/// followed by a carriage return: at a terminal it is shown now and the next
/// version overwrites it; elsewhere (a pipe, a file) only the version last
/// written before other output is sent, so that a transcript holds one line
/// where a terminal showed it rewritten thousands of times.
void writeRewrittenLine(std::string_view text);
/// Output of a whole write statement is complete: on a terminal it is shown now.
void statementDone();
/// Line end as the terminal wants it: CR LF on a terminal, LF in a transcript.
void lineEnd();
/// Forget the cursor state (a test installed a fresh device).
void reset();

/// The terminal bytes of the current line (prompt, colours, a field as drawn)
/// are kept so that the line can be shown again after a suspension, when the
/// shell has written over the screen. A field editor that redraws itself in
/// place takes a mark before its first drawing and rewinds to it before each
/// drawing, so that only the last drawing is kept.
struct LineMark {
    unsigned long line = 0;
    std::size_t size = 0;
};
LineMark lineMark();
void rewindLine(LineMark mark);
/// Shows the current line again on the terminal's current row, as it was.
void showLineAgain();

/// The program ends: the channels write to the screen again, whatever
/// HoldOutput lives, so that the end message is never held back unseen.
void stopHoldingOutput();

}  // namespace screen
