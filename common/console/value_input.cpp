// Readers of reals, integers, yes/no answers and plain lines, built on the
// key reader and the field editor.

#include "common/console/value_input.h"
#include "common/console/cancellable_dialog.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/terminal.h"
#include "common/console/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr size_t lineLimit = 255;

/// Whether a text parseInt accepted names a 16-bit value: a decimal number
/// within −32768..32767, or a '$' pattern of at most 16 bits. The parser keeps
/// the low 16 bits of a wider number, which a typed field must not do: 65537
/// would become 1 without a word. Otherwise errorPos is set to the number.
bool fitsSixteenBits(std::string_view text, int& errorPos) {
    const size_t start = text.find_first_not_of(" \t");
    const std::string digits(text.substr(start));
    const bool hex = digits.front() == '$';
    const long long value = std::strtoll(digits.c_str() + (hex ? 1 : 0), nullptr, hex ? 16 : 10);
    const bool fits = hex ? value <= 0xFFFF : value >= INT16_MIN && value <= INT16_MAX;
    if (!fits) errorPos = static_cast<int>(start) + 1;
    return fits;
}

// Edits the default until parse accepts it; an invalid text reopens the field
// at the offending character.
template <typename Value, typename Parse>
void readValue(Value& value, std::string text, Parse parse) {
    plainOut << ": ";
    const int x = whereX();
    const int y = whereY();
    int cursor = 1;
    for (;;) {
        editField(text, x, y, cursor);
        Value parsed{};
        int errorPos = 0;
        if (parse(text, parsed, errorPos)) {
            value = parsed;
            break;
        }
        // The parser counts bytes; the editor counts characters.
        cursor = utf8::length(std::string_view(text).substr(0, static_cast<size_t>(errorPos - 1))) + 1;
        // A transcript shows each attempt on a line of its own.
        if (!terminal::device().outputIsTerminal()) plainOut.endLine();
    }
    plainOut.endLine();
}

}  // namespace

void readReal(Real& value) {
    readValue(value, formatCompact(value),
              [](std::string_view text, Real& parsed, int& errorPos) { return parseReal(text, parsed, errorPos); });
}

void readInt(std::int16_t& value) {
    readValue(value, std::to_string(value), [](std::string_view text, std::int16_t& parsed, int& errorPos) {
        return parseInt(text, parsed, errorPos) && fitsSixteenBits(text, errorPos);
    });
}

void askYesNo(bool& answer) {
    highlightOut << std::string("? ([") + (answer ? 'S' : 'N') + "]) [";
    for (;;) {
        const int key = readKeyUpper();
        if (key == 0) {
            // An extended key: its scan code (83 for Del is 'S') is not an answer.
            readKey();
            continue;
        }
        if (key == keys::escape) escapePressed();
        if (key == keys::enter) break;
        if (key == 'S' || key == 'N') {
            answer = key == 'S';
            break;
        }
    }
    plainOut << (answer ? 'S' : 'N');
    plainOut.endLine();
    highlightOut << "]";
}

std::string readLine() {
    std::u32string line;
    const bool echo = terminal::device().inputIsTerminal();
    for (;;) {
        const int key = readKey();
        if (key == keys::escape) {
            escapePressed();
        } else if (key == 0) {
            readKey();  // extended keys do not edit a plain line
        } else if (key == keys::enter) {
            break;
        } else if (key == keys::backspace) {
            if (!line.empty()) {
                line.pop_back();
                if (echo) plainOut << "\b \b";
            }
        } else if (keys::typesCharacter(key) && line.size() < lineLimit) {
            line.push_back(static_cast<char32_t>(key));
            if (echo) plainOut << utf8::encode(static_cast<char32_t>(key));
        }
    }
    std::string text = utf8::encode(line);
    // Script input is not echoed by anyone: the transcript shows the answer once.
    if (!echo) plainOut << text;
    plainOut.endLine();
    return text;
}
