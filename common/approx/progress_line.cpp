#include "common/approx/progress_line.h"

#include "common/console/number_text.h"
#include "common/console/output_channel.h"

#include <string>

namespace approx {

void writeProgressLine(const ProgressLine& line, int index, Real move) {
    plainOut.writeProgress(std::string(line.label) + std::to_string(index) + ": " + formatScientific(move));
}

}  // namespace approx
