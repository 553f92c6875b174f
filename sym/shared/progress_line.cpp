#include "shared/progress_line.h"

#include "console/console.h"

namespace symshared {

void writeProgressLine(int index, Real move) {
    plainOut << "δ" << index << ": ";
    plainOut.writeScientific(move);
    plainOut << '\r';
}

}  // namespace symshared
