// The screen layer: cursor tracking, colours and the two output channels.

#include "common/console/held_output.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/picture_hooks.h"
#include "common/console/raw_terminal.h"
#include "common/console/screen.h"
#include "common/console/screen_writer.h"
#include "common/console/terminal.h"

#include <algorithm>
#include <string>

namespace {

constexpr int layoutColumns = 80;
constexpr int defaultColour = 7;
constexpr int highlightColour = 14;
constexpr int brightBit = 8;

// The 16-colour palette numbers of the text console in ANSI order.
constexpr int ansiOfPalette[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int cursorColumn = 1;
int cursorRow = 1;
int currentColour = defaultColour;
// A character written in the last column leaves the cursor there until the next
// character wraps it (terminals defer the wrap; a line end right after it adds no line).
bool wrapPending = false;
// A lone carriage return (a progress line that rewrites itself) leaves the row's
// old text on the terminal: the next character clears the rest of the row first,
// so that a shorter line written over it does not end in the old one's digits.
bool rowToClear = false;

// The bytes sent since the cursor last went to the start of a line (see screen.h).
// A line that grows beyond the limit is no longer kept: a redraw then shows only
// what the next key draws.
constexpr std::size_t lineBytesLimit = 16384;
std::string lineBytes;
int lineColour = defaultColour;  // the colour in force when the line began
unsigned long lineNumber = 0;    // tells a mark of an earlier line from one of this line
bool lineTooLong = false;

void startLineBytes() {
    lineBytes.clear();
    lineColour = currentColour;
    lineTooLong = false;
    ++lineNumber;
}

void keepLineBytes(std::string_view bytes) {
    if (lineTooLong || !terminal::controlEnabled()) return;
    if (lineBytes.size() + bytes.size() > lineBytesLimit) {
        lineTooLong = true;
        lineBytes.clear();
        return;
    }
    lineBytes.append(bytes);
}

// Bytes for the terminal that belong to the current line.
void sendOnLine(std::string_view bytes) {
    keepLineBytes(bytes);
    terminal::send(bytes);
}

std::string colourSequence(int colour) {
    const int base = (colour & brightBit) != 0 ? 90 : 30;
    return "\x1b[" + std::to_string(base + ansiOfPalette[colour & 7]) + "m";
}

int screenRows() { return terminal::controlEnabled() ? terminal::device().rows() : 25; }
// Where lines wrap: at the terminal's own width, at 80 in a transcript.
int lineWidth() { return terminal::controlEnabled() ? terminal::device().columns() : layoutColumns; }

void moveDown() { cursorRow = std::min(cursorRow + 1, screenRows()); }

void lineStart() {
    cursorColumn = 1;
    wrapPending = false;
}

void sendColour(int colour) {
    if (terminal::coloursEnabled()) sendOnLine(colourSequence(colour));
}

}  // namespace

namespace screen {

namespace {

/// Appends the terminal bytes of text, the cursor followed (and the line's bytes kept).
void appendScreenBytes(std::string& bytes, std::string_view text) {
    bytes.reserve(bytes.size() + text.size() + 8);
    size_t lineFrom = bytes.size();  // where the current line begins in bytes
    bool newLine = false;
    const auto lineBegins = [&] {
        lineStart();
        lineFrom = bytes.size();
        newLine = true;
    };
    const bool terminalOutput = terminal::controlEnabled();
    const int width = lineWidth();
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            bytes += terminalOutput ? "\r\n" : "\n";
            ++i;
            lineBegins();
            moveDown();
            rowToClear = false;
        } else if (byte == '\n') {
            // A lone line feed follows a line end in every text of the system; writing it
            // as a full line end also keeps a stray one from leaving a staircase.
            bytes += terminalOutput ? "\r\n" : "\n";
            lineBegins();
            moveDown();
            rowToClear = false;
        } else if (byte == '\r') {
            bytes += '\r';
            lineBegins();
            rowToClear = true;
        } else if (byte == '\b') {
            bytes += '\b';
            if (cursorColumn > 1) --cursorColumn;
            wrapPending = false;
        } else {
            if (rowToClear && terminalOutput && byte >= 0x20) bytes += "\x1b[K";
            if (byte >= 0x20) rowToClear = false;
            bytes += static_cast<char>(byte);
            // Columns count characters: continuation bytes and control codes take none.
            if ((byte & 0xC0) != 0x80 && byte >= 0x20 && byte != 0x7F) {
                if (wrapPending) {
                    wrapPending = false;
                    moveDown();
                }
                if (++cursorColumn > width) {
                    cursorColumn = 1;
                    wrapPending = true;
                }
            }
        }
    }
    if (newLine) startLineBytes();
    keepLineBytes(std::string_view(bytes).substr(lineFrom));
}

}  // namespace

void writeText(std::string_view text) {
    std::string bytes;
    appendScreenBytes(bytes, text);
    terminal::send(bytes);
}

void writeRewrittenLine(std::string_view text) {
    std::string bytes;
    appendScreenBytes(bytes, text);
    appendScreenBytes(bytes, "\r");
    // Every version starts at column 1, so the cursor is the same whichever is sent.
    if (terminal::controlEnabled()) {
        terminal::send(bytes);
    } else {
        terminal::sendReplaceable(std::move(bytes));
    }
}

void statementDone() {
    if (terminal::device().outputIsTerminal()) terminal::flush();
}

void lineEnd() { writeText("\r\n"); }

void reset() {
    lineStart();
    rowToClear = false;
    cursorRow = 1;
    currentColour = defaultColour;
    startLineBytes();
}

LineMark lineMark() { return {lineNumber, lineBytes.size()}; }

void rewindLine(LineMark mark) {
    if (mark.line == lineNumber && !lineTooLong && mark.size <= lineBytes.size()) lineBytes.resize(mark.size);
}

void showLineAgain() {
    if (!terminal::controlEnabled()) return;
    // On a cleared line, from its start: the line's own bytes put prompt, field
    // and cursor where they were; then the colour in force now.
    std::string bytes = "\r\x1b[K";
    if (terminal::coloursEnabled()) bytes += colourSequence(lineColour);
    bytes += lineBytes;
    if (terminal::coloursEnabled()) bytes += colourSequence(currentColour);
    terminal::send(bytes);
    terminal::flush();
}

}  // namespace screen

OutputChannel plainOut(false);
OutputChannel highlightOut(true);

namespace {
HeldOutput* heldOutput = nullptr;  // where the channels write while a HoldOutput lives
}

HoldOutput::HoldOutput(HeldOutput& into) : outer_(heldOutput) { heldOutput = &into; }

void screen::stopHoldingOutput() { heldOutput = nullptr; }

HoldOutput::~HoldOutput() { heldOutput = outer_; }

void HeldOutput::show() const {
    for (const Entry& entry : entries_) {
        OutputChannel& channel = *entry.channel;
        switch (entry.event) {
            case ChannelEvent::text: channel << entry.text; break;
            case ChannelEvent::lineEnd: channel.endLine(); break;
            case ChannelEvent::lineFeed: channel.lineFeed(); break;
        }
    }
}

std::string HeldOutput::text() const {
    std::string result;
    for (const Entry& entry : entries_) result += entry.event == ChannelEvent::text ? entry.text : std::string("\n");
    return result;
}

bool OutputChannel::held(ChannelEvent event, std::string_view text) {
    if (heldOutput == nullptr) return false;
    heldOutput->entries_.push_back(HeldOutput::Entry{this, event, std::string(text)});
    return true;
}

OutputChannel& OutputChannel::operator<<(std::string_view text) {
    if (held(ChannelEvent::text, text)) return *this;
    if (!highlight_) {
        screen::writeText(text);
    } else {
        size_t start = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '[' && text[i] != ']') continue;
            screen::writeText(text.substr(start, i - start));
            setTextColor(text[i] == '[' ? highlightColour : defaultColour);
            start = i + 1;
        }
        screen::writeText(text.substr(start));
    }
    screen::statementDone();
    return *this;
}

OutputChannel& OutputChannel::operator<<(int value) { return *this << std::to_string(value); }
OutputChannel& OutputChannel::operator<<(long value) { return *this << std::to_string(value); }

void OutputChannel::writeInt(long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
    *this << digits;
}

void OutputChannel::writeReal(Real value, int width, int decimals) { *this << formatFixed(value, width, decimals); }
void OutputChannel::writeScientific(Real value) { *this << formatScientific(value); }

void OutputChannel::writeProgress(std::string_view text) {
    if (heldOutput != nullptr && held(ChannelEvent::text, std::string(text) + '\r')) return;
    screen::writeRewrittenLine(text);
    screen::statementDone();
}

void OutputChannel::endLine() {
    if (held(ChannelEvent::lineEnd, {})) return;
    screen::lineEnd();
    screen::statementDone();
}

void OutputChannel::lineFeed() {
    if (held(ChannelEvent::lineFeed, {})) return;
    screen::writeText("\n");
    screen::statementDone();
}

void gotoXY(int x, int y) {
    x = std::max(x, 1);
    y = std::max(y, 1);
    if (terminal::controlEnabled()) {
        // On the current row only the column is set, so a prompt that the real
        // terminal wrapped or scrolled still gets its field on the cursor's row.
        if (y == cursorRow) {
            sendOnLine("\x1b[" + std::to_string(x) + "G");
        } else {
            terminal::send("\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H");
            startLineBytes();
        }
    } else if (y != cursorRow) {
        startLineBytes();
    }
    cursorColumn = x;
    cursorRow = y;
    wrapPending = false;
    rowToClear = false;
}

int whereX() { return cursorColumn; }
int whereY() { return cursorRow; }

void clearScreen() {
    if (terminal::controlEnabled()) terminal::send("\x1b[2J\x1b[H");
    lineStart();
    rowToClear = false;
    startLineBytes();
    cursorRow = 1;
    screen::statementDone();
}

void clearToEndOfLine() {
    if (terminal::controlEnabled()) sendOnLine("\x1b[K");
}

void setTextColor(int color) {
    currentColour = color & 15;
    sendColour(currentColour);
}

int textColor() { return currentColour; }
void highVideo() { setTextColor(currentColour | brightBit); }
void lowVideo() { setTextColor(currentColour & ~brightBit); }

void textMode80() {
    pictureHooks::textMode();
    if (terminal::alternateScreenActive()) terminalAlternateScreen(false);
    clearScreen();
    pictureHooks::textShown();
}

bool outputIsTerminal() { return terminal::device().outputIsTerminal(); }

void terminalWriteRaw(std::string_view bytes) {
    terminal::flush();
    if (!terminal::device().outputIsTerminal()) return;
    // The alternate screen may be switched through here too: every way out must know.
    const size_t on = bytes.rfind("\x1b[?1049h");
    const size_t off = bytes.rfind("\x1b[?1049l");
    if (on != std::string_view::npos && (off == std::string_view::npos || on > off)) terminal::noteAlternateScreen(true);
    if (off != std::string_view::npos && (on == std::string_view::npos || off > on)) terminal::noteAlternateScreen(false);
    terminal::device().write(bytes);
}

void terminalAlternateScreen(bool on) {
    if (on == terminal::alternateScreenActive()) return;
    if (terminal::controlEnabled()) {
        terminal::flush();
        terminal::device().write(on ? "\x1b[?1049h" : "\x1b[?1049l");
    }
    terminal::noteAlternateScreen(on);
}

int terminalColumns() { return terminal::device().outputIsTerminal() ? terminal::device().columns() : layoutColumns; }
int terminalRows() { return terminal::device().outputIsTerminal() ? terminal::device().rows() : 25; }
