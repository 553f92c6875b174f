/*
 * Writes labels and refusals and leaves the reading of values to the editors. The checked prompts
 * run the unchecked ones in a loop, with editor and check working on the same variable, so a
 * refused value is the next default. The closing text of refusals is shared by all callers.
 */
#include "common/console/prompts.h"

#include "common/console/output_channel.h"
#include "common/console/value_input.h"

namespace {

std::string& refusalClosing() {
    // Built on first use and empty until set, so a refusal written earlier simply has no closing.
    static std::string closing;
    return closing;
}

}  // namespace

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

void setRefusalClosing(std::string_view closing) { refusalClosing() = closing; }

void writeRefusal(std::string_view reason) {
    highlightOut << "[*] " << reason << refusalClosing();
    highlightOut.endLine();
}

void askUntilAccepted(const std::function<void()>& ask, const std::function<std::string()>& reason) {
    for (;;) {
        ask();
        const std::string why = reason();
        if (why.empty()) return;
        writeRefusal(why);
    }
}

void promptReal(std::string_view label, Real& value, const ValueCheck<Real>& check) {
    // Two arguments select the unchecked overload, so this does not recurse.
    askUntilAccepted([&] { promptReal(label, value); }, [&] { return check(value); });
}

void promptInt(std::string_view label, std::int16_t& value, const ValueCheck<std::int16_t>& check) {
    askUntilAccepted([&] { promptInt(label, value); }, [&] { return check(value); });
}
