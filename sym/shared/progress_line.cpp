/*
 * Shows an index and its latest value on a line rewritten in place.
 */
#include "sym/shared/progress_line.h"

#include "common/console/console.h"

namespace symshared {

void writeProgressLine(int index, Real move) {
    plainOut << "δ" << index << ": ";
    plainOut.writeScientific(move);
    plainOut << '\r';
}

}  // namespace symshared
