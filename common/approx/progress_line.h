#pragma once
// The progress line of the extremum iterations: one screen line rewritten in place.

#include "common/numeric/real.h"

namespace approx {

/// What the progress line of a program says before each extremum's index;
/// none (nullptr) for an iteration that shows no progress (a polish).
struct ProgressLine {
    const char* label = "δ";
};

/// label, index, ": ", the move in the 23-character scientific form, then a
/// carriage return without line feed, so that the next progress line overwrites
/// this one; nothing without a label. Without a terminal only the last line before other output is
/// written (OutputChannel::writeProgress).
void writeProgressLine(const ProgressLine& line, int index, Real move);

}  // namespace approx
