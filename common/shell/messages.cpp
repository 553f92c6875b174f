/*
 * Writes complete highlighted lines, each closed by endLine; reals take their width and decimals
 * from toolboxSettings as it stands at the call.
 */
#include "common/shell/messages.h"

#include "common/console/output_channel.h"
#include "common/poly/toolbox.h"

namespace shell {

void writeRefusal(std::string_view text) {
    highlightOut << "[*] " << text << " [*]";
    highlightOut.endLine();
}

void writeRealLine(std::string_view label, Real value) {
    highlightOut << label;
    highlightOut.writeReal(value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    highlightOut.endLine();
}

}  // namespace shell
