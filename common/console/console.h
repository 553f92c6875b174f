#pragma once
// The console kit: the two output channels, the termination handler, the key
// reader, the field editor and the value readers, and the directory listing.
//
// Texts are UTF-8 in the source and on the terminal; columns count characters
// (code points), not bytes. Screen coordinates are 1-based, 80 columns assumed.

#include "common/console/real.h"

#include <cfenv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Start-up and termination

/// The termination texts that differ from one program to another.
struct TerminationTexts {
    /// The message of code 1 (no graphics driver); empty: "Gráfico impossível sem terminal nem pasta de PNG".
    std::string_view driverNotFound;
};

/// Once at start-up: terminal layer up, termination handler installed,
/// floating-point traps on, highlightOut opened.
void consoleInit(const TerminationTexts& texts = {});

/// Ends the program with a termination code (0: normal end, silent). A non-zero
/// code leaves any picture (through textMode80), writes the Portuguese message
/// of the code table and two line ends, restores the terminal and exits with
/// the code as status.
[[noreturn]] void terminateProgram(int code);

/// Ends the program with an exit status and no message (a run that reports
/// its own outcome, such as batch mode): the terminal restored as at every end.
[[noreturn]] void terminateWithStatus(int status);

/// Suspends the floating-point traps while it lives and drops the flags raised
/// meanwhile: for third-party code (image scaling) and for computations that
/// may overflow by design and test the result themselves.
class FloatingPointTrapsSuspended {
public:
    FloatingPointTrapsSuspended() { feholdexcept(&saved_); }
    ~FloatingPointTrapsSuspended() { fesetenv(&saved_); }
    FloatingPointTrapsSuspended(const FloatingPointTrapsSuspended&) = delete;
    FloatingPointTrapsSuspended& operator=(const FloatingPointTrapsSuspended&) = delete;

private:
    fenv_t saved_;
};

/// A bound the toolbox guards was breached: writes "[*] Erro interno: " and the
/// message, then ends the program with code 201 (range check).
[[noreturn]] void internalError(std::string_view message);

// ---------------------------------------------------------------------------
// Output channels

/// plainOut shows every character unchanged; highlightOut turns '[' into
/// colour 14 (yellow) and ']' into colour 7 (light grey) and shows neither.
/// What an output channel is asked to do, as a recording keeps it.
enum class ChannelEvent { text, lineEnd, lineFeed };

class OutputChannel {
public:
    explicit OutputChannel(bool highlight) : highlight_(highlight) {}

    OutputChannel& operator<<(std::string_view text);
    OutputChannel& operator<<(const char* text) { return *this << std::string_view(text); }
    OutputChannel& operator<<(const std::string& text) { return *this << std::string_view(text); }
    OutputChannel& operator<<(char c) { return *this << std::string_view(&c, 1); }
    OutputChannel& operator<<(int value);   ///< decimal, minimal width
    OutputChannel& operator<<(long value);  ///< decimal, minimal width

    void writeInt(long value, int width);                  ///< right-aligned in width
    void writeReal(Real value, int width, int decimals);   ///< fixed, right-aligned (formatFixed)
    void writeScientific(Real value);                      ///< 23-character form (formatScientific)
    void endLine();   ///< a line end: carriage return + line feed on a terminal
    void lineFeed();  ///< a lone line feed (code 10)

private:
    /// Whether a HoldOutput took the text (or line end) instead of the screen.
    bool held(ChannelEvent event, std::string_view text);
    bool highlight_;
};

extern OutputChannel plainOut;
extern OutputChannel highlightOut;

/// Output held back instead of shown, so that a computation can be tried and
/// its messages shown only when its results are the ones kept.
class HeldOutput {
public:
    /// Shows what was held, in order, as the channels would have shown it.
    void show() const;
    /// What was held as plain text, line ends as '\n' (to compare two outputs).
    std::string text() const;

private:
    friend class OutputChannel;
    struct Entry {
        OutputChannel* channel;
        ChannelEvent event;
        std::string text;
    };
    std::vector<Entry> entries_;
};

/// While it lives, what the output channels write goes into the HeldOutput
/// given. Only output is held: what runs under it must read no key.
class HoldOutput {
public:
    explicit HoldOutput(HeldOutput& into);
    ~HoldOutput();
    HoldOutput(const HoldOutput&) = delete;
    HoldOutput& operator=(const HoldOutput&) = delete;

private:
    HeldOutput* outer_;
};

// ---------------------------------------------------------------------------
// Screen (no-ops where output is not a terminal, but the cursor column is kept)

void gotoXY(int x, int y);
int whereX();
int whereY();
void clearScreen();
void clearToEndOfLine();
void setTextColor(int color);  ///< 16-colour palette number; 7 light grey, 14 yellow
int textColor();
void highVideo();              ///< set the bright bit of the current colour
void lowVideo();               ///< clear the bright bit of the current colour
void textMode80();             ///< 80-column colour text mode: leaves any picture (picture_hooks.h), clears

// ---------------------------------------------------------------------------
// Keys

/// One key code, without echo: printable characters as themselves (a character
/// beyond ASCII as its Unicode code point), Enter 13, Backspace 8, Esc 27,
/// Ctrl-Q 17; extended keys as 0 followed on the next read by the scan code
/// (Up 72, Down 80, Left 75, Right 77, Home 71, End 79, Ins 82, Del 83).
/// When input ends (script input, a closed terminal) the program ends with code 255.
/// A caller that takes menu letters should read and drop the scan code after a 0
/// (Del's 83 is an 'S', Up's 72 an 'H').
int readKey();
/// readKey with 'a'..'z' turned into 'A'..'Z'.
int readKeyUpper();
/// readKeyUpper for menus and single-key choices: an extended key is read whole
/// and returned as 0, so its scan code (Up 72 = 'H', Del 83 = 'S') never acts
/// as a command.
int readCommandKey();
/// Whether a key is waiting; never takes it out. Always false for script input.
bool keyPressed();
/// Whether keys come from a terminal, where a user can answer (not a pipe or a file).
bool inputIsTerminal();

// ---------------------------------------------------------------------------
// Value input

/// Edits text in place on row y from column x, cursor at c (1-based), until Enter.
/// On a terminal the field is redrawn after each key; with script input or a
/// transcript it shows the default and, if changed, " → " and the final text.
void editField(std::string& text, int x, int y, int c);
/// ": ", then the value's formatCompact text as an editable default; a valid real only.
void readReal(Real& value);
/// ": ", then the value's decimal text; a 16-bit integer ("$" hexadecimal, low 16 bits kept).
void readInt(std::int16_t& value);
/// "? ([S]) [" or "? ([N]) [", then S, N or Enter.
void askYesNo(bool& answer);
/// The ordinary line input: echoed, Backspace edits, Enter ends, at most 255 characters.
std::string readLine();

// ---------------------------------------------------------------------------
// Number texts (C locale, whatever the user's)

/// The shortest form of x: 1, 0, -1.1, 5E-1, 1E+3, 1E-13, 1.23456E+2.
std::string formatCompact(Real x);
/// Fixed notation with the given decimals, right-aligned in width (wider if it does not fit).
std::string formatFixed(Real x, int width, int decimals);
/// 23 characters: sign position, one digit, '.', 14 digits, 'E', exponent sign, 4 digits.
std::string formatScientific(Real x);

/// Parses one real in the decimal syntax (sign, digits with optional '.', optional
/// exponent); leading blanks skipped, nothing may follow. On failure returns false
/// and sets errorPos to the 1-based position of the first character that does not fit
/// (for an empty or blank text, the position just after it). Values beyond the range
/// of the 80-bit real are refused.
bool parseReal(std::string_view text, Real& value, int& errorPos);
/// The same for a 16-bit integer: sign and decimal digits, or '$' and hexadecimal
/// digits; up to 32 bits read, the low 16 kept.
bool parseInt(std::string_view text, std::int16_t& value, int& errorPos);

// ---------------------------------------------------------------------------
// Raw terminal access, for the graphics layer

/// Whether standard output is a terminal (escape sequences are written only then).
bool outputIsTerminal();
/// Writes bytes to the terminal as they are (no colour handling, cursor column
/// untouched), after the text written so far; nothing when output is not a terminal.
void terminalWriteRaw(std::string_view bytes);
/// Enters or leaves the alternate screen; every way out of the program leaves it.
void terminalAlternateScreen(bool on);
/// The terminal's size in characters (80×25 when it cannot be asked).
int terminalColumns();
int terminalRows();

// ---------------------------------------------------------------------------
// Directory

/// Asks "Máscara para diretório: " (default "*.*") and lists the matching names
/// in three columns of 8+3, sorted by name.
void listDirectory();
