/*
 * Builds the whole progress text first and hands it to plainOut in one call.
 */
#include "common/approx/progress_line.h"

#include "common/console/number_text.h"
#include "common/console/output_channel.h"

#include <string>

namespace approx {

void writeProgressLine(const ProgressLine& line, int index, Real move) {
    // Must come before the std::string is built, which a null pointer does not allow.
    if (line.label == nullptr) return;
    std::string text = line.label;
    text += std::to_string(index);
    text += ": ";
    text += formatScientific(move);
    plainOut.writeProgress(text);
}

}  // namespace approx
