#include "common/approx/progress_line.h"

#include "common/console/output_channel.h"

namespace approx {

void writeProgressLine(const ProgressLine& line, int index, Real move) {
    if (line.label == nullptr) return;
    plainOut << line.label << index << ": ";
    plainOut.writeScientific(move);
    plainOut << '\r';
}

}  // namespace approx
