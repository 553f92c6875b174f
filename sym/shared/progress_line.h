#pragma once
// The progress line of the extremum iterations: one screen line rewritten in place.

#include "common/console/real.h"

namespace symshared {

/// "δi: d" with d in the 23-character scientific form, then a carriage return
/// without line feed, so that the next progress line overwrites this one.
void writeProgressLine(int index, Real move);

}  // namespace symshared
