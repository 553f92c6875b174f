#include "common/console/prompts.h"

#include "common/console/console.h"

void writeLine(std::string_view text) {
    highlightOut << text;
    highlightOut.endLine();
}

void promptReal(std::string_view label, Real& value) {
    plainOut << label;
    readReal(value);
}

void promptInt(std::string_view label, std::int16_t& value) {
    plainOut << label;
    readInt(value);
}

void promptYesNo(std::string_view label, bool& value) {
    plainOut << label;
    askYesNo(value);
}
