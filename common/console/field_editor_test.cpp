/*
 * Drives the one-line field editor and the number, yes/no and line prompts with scripted keys,
 * checking the resulting value and often the exact bytes written. With neither side a terminal,
 * the field appears once and a changed text follows after an arrow. With both sides a terminal, it
 * is redrawn before every key, so the last yellow stretch of the output is the final window. A
 * script that stops before Enter ends in ConsoleTerminated, which lets a test look at the screen
 * in the middle of an edit.
 */
#include "common/console/number_text.h"
#include "common/console/scripted_console.h"
#include "common/console/value_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Key sequences as a terminal sends them.
const std::string home = "\x1b[H";
const std::string end = "\x1b[F";
const std::string left = "\x1b[D";
const std::string right = "\x1b[C";
const std::string ins = "\x1b[2~";
const std::string del = "\x1b[3~";
const std::string backspace = "\x7f";
// A carriage return, because the editor ignores a line feed: the "Ctrl-Enter is ignored" case
// sends one and still needs this to finish.
const std::string enter = "\r";

// Runs editField on a copy of the text, without redrawing, and returns the result. The keys must
// end exactly at the Enter that closes the field: too few throw ConsoleTerminated, too many fail
// the check on keysLeft.
std::string edited(const std::string& text, const std::string& keys, int cursor = 1) {
    ScriptedConsole console(keys);
    std::string field = text;
    editField(field, 1, 1, cursor);
    EXPECT_EQ(console.keysLeft(), 0u) << "keys left unread";
    return field;
}

struct EditCase {
    const char* name;
    std::string text;
    std::string keys;
    std::string expected;
};

TEST(EditField, KeySequences) {
    // Many cases turn on the first-key flag, which any key the editor receives clears, even one
    // that changes nothing. After Ins twice, "3" overwrites position 1 of "26" and gives "36";
    // after Esc, "5" gives "56". The unknown sequence never reaches the editor as a key, so "5" is
    // still the first key and replaces everything.
    const EditCase cases[] = {
        {"Enter keeps the default", "26", enter, "26"},
        {"a printable first key replaces the default", "26", "5" + enter, "5"},
        {"End, Backspace twice, 5", "26", end + backspace + backspace + "5" + enter, "5"},
        {"Home then 3 overwrites", "26", home + "3" + enter, "36"},
        {"Ins then a character inserts", "26", home + ins + "3" + enter, "326"},
        {"a second Ins returns to overwrite", "26", ins + ins + "3" + enter, "36"},
        {"a cursor key first keeps the default", "26", right + "7" + enter, "27"},
        {"Right stops one past the last character", "abc", right + right + right + right + right + "x" + enter, "abcx"},
        {"End appends", "abc", end + "de" + enter, "abcde"},
        {"Left then Backspace", "abc", end + left + backspace + enter, "ac"},
        {"Backspace at position 1 does nothing", "abc", home + backspace + enter, "abc"},
        {"Del at length + 1 does nothing", "abc", end + del + enter, "abc"},
        {"Del deletes under the cursor", "abc", home + right + del + enter, "ac"},
        {"Esc is ignored but clears the first-key flag", "26", "\x1b" + std::string("5") + enter, "56"},
        {"Ctrl-Enter is ignored", "26", "\n", "26"},
        {"characters beyond ASCII are one key each", "", "çäo" + enter, "çäo"},
        {"Backspace removes a whole character", "açúcar", end + backspace + backspace + enter, "açúc"},
        {"overwrite of a character beyond ASCII", "não", home + right + "a" + enter, "nao"},
        {"a C1 control character is ignored", "26", "\xc2\x80" + enter, "26"},
        {"a stray 8-bit control byte is ignored", "26", "\x9b" + enter, "26"},
        {"an unknown key sequence is dropped", "26", "\x1b[99~" + std::string("5") + enter, "5"},
    };
    for (const auto& c : cases) {
        // Terminal keys (Esc sequences) also work from a script; CR is Enter in both.
        EXPECT_EQ(edited(c.text, c.keys), c.expected) << c.name;
    }
}

TEST(EditField, TextIsCutAt255Characters) {
    // Ins also clears the first-key flag, so "ab" survives at first. After 253 insertions the text
    // is full; the 254th pushes out the "b" and the 255th the "a".
    const std::string keys = ins + std::string(300, 'x') + enter;
    // Inserting at the full length pushes the tail out.
    EXPECT_EQ(edited("ab", keys), std::string(255, 'x'));
    // The cursor stops at 255, so the remaining 45 keys overwrite the last character instead of
    // extending the text.
    EXPECT_EQ(edited("", std::string(300, 'y') + enter), std::string(255, 'y'));
}

TEST(EditField, StartsAtTheGivenCursor) {
    // Position 3 is the "a", so Del works at once without any cursor key; the number prompts below
    // rely on this to reopen a field at its bad character.
    EXPECT_EQ(edited("12a", del + enter, 3), "12");
}

// The visible window of the last redraw: the text between the yellow and grey switches.
std::string lastWindow(const std::string& screen) {
    const std::string yellow = "\x1b[93m";
    // Searching from the back finds the last drawing, since every redraw writes its own pair of
    // colour switches.
    const size_t start = screen.rfind(yellow);
    const size_t stop = screen.find("\x1b[37m", start);
    if (start == std::string::npos || stop == std::string::npos) return "<none>";
    return screen.substr(start + yellow.size(), stop - start - yellow.size());
}

// Position p holds the digit (p - 1) % 10, so a window that is off by one shows different text.
std::string digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + i % 10);
    return text;
}

TEST(EditFieldOnTerminal, WindowScrollsFromColumn41) {
    const std::string text = digits(50);
    ScriptedConsole console(end, {.terminalInput = true, .terminalOutput = true});
    std::string field = text;
    EXPECT_THROW(editField(field, 41, 3, 1), ConsoleTerminated);  // the keys end before Enter
    const std::string screen = console.output();
    // First drawing: positions 1..39; after End (cursor 51) the window is 13..51.
    const size_t firstEnd = screen.find("\x1b[37m");
    // One whole redraw: go to row 3, column 41, write the visible part in yellow, return to grey,
    // clear the rest of the line, then put the cursor on position 1. The 39 characters come from
    // 80 - 41.
    EXPECT_NE(screen.find("\x1b[3;41H\x1b[93m" + text.substr(0, 39) + "\x1b[37m\x1b[K\x1b[41G"), std::string::npos)
        << screen;
    EXPECT_LT(firstEnd, screen.size());
    // End puts the cursor at 51, past the 39 visible positions, so the window starts at 51 - 39 +
    // 1 = 13. Only 38 characters show, because the last cell is kept for the cursor.
    EXPECT_EQ(lastWindow(screen), text.substr(12));
    // The cursor stands after the last character: column 41 + 51 - 13.
    EXPECT_NE(screen.rfind("\x1b[79G"), std::string::npos);
}

TEST(EditFieldOnTerminal, WindowFollowsTheCursorBack) {
    const std::string text = digits(50);
    // End first scrolls the window to 13; Home then puts the cursor left of it, which must pull
    // the start back to 1.
    ScriptedConsole console(end + home, {.terminalInput = true, .terminalOutput = true});
    std::string field = text;
    EXPECT_THROW(editField(field, 41, 1, 1), ConsoleTerminated);
    EXPECT_EQ(lastWindow(console.output()), text.substr(0, 39));
}

TEST(EditFieldOnTerminal, ClippedToANarrowerTerminal) {
    // The narrower of terminal and layout counts: 60 - 41 leaves 19 characters, and column 60
    // stays unused.
    ScriptedConsole console(enter, {.terminalInput = true, .terminalOutput = true, .columns = 60});
    std::string field = digits(40);
    editField(field, 41, 1, 1);
    EXPECT_EQ(lastWindow(console.output()), digits(19));  // columns 41..59
}

// A terminal made narrower during the edit: the next drawing fits the new
// width (a drawing of the old width would wrap onto the next row at every key).
TEST(EditFieldOnTerminal, FollowsATerminalResizedDuringTheEdit) {
    const std::string text = digits(50);
    ScriptedConsole console(end + left, {.terminalInput = true, .terminalOutput = true});
    // The expected window requires the new width to be seen only after Left has been applied:
    // cursor 50 then gives 50 - 19 + 1 = 32. Seen one drawing earlier, cursor 51 would give 33,
    // and Left would not scroll back.
    console.resizeAfter(end.size(), 60);
    std::string field = text;
    EXPECT_THROW(editField(field, 41, 1, 1), ConsoleTerminated);
    // After Left the cursor is on position 50; the 19 columns 41..59 show 32..50.
    EXPECT_EQ(lastWindow(console.output()), text.substr(31, 19));
}

TEST(EditFieldInTranscript, DefaultAndFinalTextOnce) {
    {
        ScriptedConsole console("5" + enter);
        std::string field = "26";
        editField(field, 1, 1, 1);
        EXPECT_EQ(console.output(), "26 → 5");
    }
    {
        // Enter alone leaves the text equal to the original, so neither the arrow nor a second
        // copy is written.
        ScriptedConsole console(enter);
        std::string field = "26";
        editField(field, 1, 1, 1);
        EXPECT_EQ(console.output(), "26");
    }
}

TEST(EditFieldInTranscript, BracketsInTheTextAreShown) {
    // With only the output a terminal there are colours but no redrawing. The keys are End, then
    // "[1]" typed as plain characters.
    ScriptedConsole console("\x1b[F[1]" + enter, {.terminalOutput = true});
    std::string field = "a";
    editField(field, 1, 1, 1);
    EXPECT_EQ(field, "a[1]");
    EXPECT_EQ(console.output(), "\x1b[93ma\x1b[37m → \x1b[93ma[1]\x1b[37m");
}

TEST(ReadReal, DefaultIsTheCompactForm) {
    ScriptedConsole console("1e-12" + enter);
    Real value = 1e-13L;
    readReal(value);
    EXPECT_EQ(value, 1e-12L);
    EXPECT_EQ(console.output(), ": 1E-13 → 1e-12\n");
    EXPECT_EQ(formatCompact(value), "1E-12");
}

TEST(ReadReal, EmptyFieldIsNotAccepted) {
    // Home clears the first-key flag and Del empties the field, so the first Enter submits an
    // empty text. The "7" goes into the field as reopened.
    ScriptedConsole console(home + del + enter + "7" + enter);
    Real value = 5;
    readReal(value);
    EXPECT_EQ(value, 7);
}

TEST(ReadReal, InvalidNumberReopensAtTheOffendingCharacter) {
    // "1.2x5": the field reopens on the x; Del removes it.
    ScriptedConsole console("1.2x5" + enter + del + enter);
    Real value = 0;
    readReal(value);
    EXPECT_EQ(value, 1.25L);
    // The reopened field starts a new line without the ": " prompt and shows the refused text as
    // its default.
    EXPECT_EQ(console.output(), ": 0 → 1.2x5\n1.2x5 → 1.25\n");
}

TEST(ReadInt, ReopensOnTheBadCharacter) {
    ScriptedConsole console("12a" + enter + del + enter);
    std::int16_t value = 0;
    readInt(value);
    EXPECT_EQ(value, 12);
}

TEST(ReadInt, HexadecimalAndLowBits) {
    ScriptedConsole console("$10" + enter);
    std::int16_t value = 26;
    readInt(value);
    EXPECT_EQ(value, 16);
    EXPECT_EQ(console.output(), ": 26 → $10\n");
}

TEST(ReadInt, ANumberBeyondSixteenBitsReopensTheField) {
    // The parser keeps the low 16 bits (70000 would be 4464, 65542 would be 6);
    // a typed field refuses such a number at its first character instead.
    struct Case {
        const char* typed;
        bool taken;
        std::int16_t value;
    };
    // "$FFFF" is taken because it fits in sixteen bits, and its bit pattern reads as -1; "$10000"
    // needs a seventeenth bit.
    for (const Case& c : {Case{"32767", true, 32767}, Case{"-32768", true, -32768}, Case{"$FFFF", true, -1},
                          Case{"32768", false, 0}, Case{"-32769", false, 0}, Case{"70000", false, 0},
                          Case{"65542", false, 0}, Case{"$10000", false, 0}}) {
        // The trailing "7" and Enter are read only when the number is refused; as the first key in
        // the reopened field, "7" replaces the refused text.
        ScriptedConsole console(std::string(c.typed) + enter + "7" + enter);
        std::int16_t value = 26;
        readInt(value);
        EXPECT_EQ(value, c.taken ? c.value : 7) << c.typed;
    }
}

TEST(ValueInput, EndOfKeysEndsWithInterrupted) {
    ScriptedConsole console("12");
    Real value = 0;
    try {
        readReal(value);
        FAIL() << "returned at end of input";
    } catch (const ConsoleTerminated& end) {
        EXPECT_EQ(end.code, 255);
    }
    EXPECT_NE(console.output().find("Interrompido\n\n"), std::string::npos);
}

struct YesNoCase {
    bool initial;
    std::string keys;
    bool expected;
    const char* shown;
};

TEST(AskYesNo, AnswersAndDefault) {
    // Enter takes the default and echoes its letter, while "x" and "q" are skipped without an
    // echo. Del arrives as two codes, 0 and the scan code, and both must be consumed before the
    // next answer is read.
    const YesNoCase cases[] = {
        {false, "s", true, "? (N) S\n"},
        {true, "n", false, "? (S) N\n"},
        {true, "\r", true, "? (S) S\n"},
        {false, "xqN", false, "? (N) N\n"},
        {false, del + "\r", false, "? (N) N\n"},  // Del's scan code 83 is not an 'S'
    };
    for (const auto& c : cases) {
        ScriptedConsole console(c.keys);
        bool answer = c.initial;
        askYesNo(answer);
        EXPECT_EQ(answer, c.expected) << c.keys;
        EXPECT_EQ(console.output(), c.shown) << c.keys;
    }
}

TEST(AskYesNo, AnswerInYellowOnATerminal) {
    ScriptedConsole console("s", {.terminalOutput = true});
    bool answer = false;
    askYesNo(answer);
    EXPECT_EQ(console.output(), "? (\x1b[93mN\x1b[37m) \x1b[93mS\r\n\x1b[37m");
}

TEST(ReadLine, UpToTheLineEnd) {
    // The four keys left are "next", so the line feed after the carriage return was consumed as
    // part of the same line end.
    ScriptedConsole console("relatório final.txt\r\nnext");
    EXPECT_EQ(readLine(), "relatório final.txt");
    EXPECT_EQ(console.output(), "relatório final.txt\n");
    EXPECT_EQ(console.keysLeft(), 4u);
}

TEST(ReadLine, BackspaceEditsAndEchoesOnATerminal) {
    // The literal is split because "\x7fc" would be read as one hexadecimal escape. On screen,
    // Backspace steps back, writes a blank over the "X" and steps back again.
    ScriptedConsole console("abX\x7f" "c\r", {.terminalInput = true, .terminalOutput = true});
    EXPECT_EQ(readLine(), "abc");
    EXPECT_EQ(console.output(), "abX\b \bc\r\n");
}

TEST(ReadLine, AtMost255Characters) {
    ScriptedConsole console(std::string(300, 'z') + "\r");
    EXPECT_EQ(readLine(), std::string(255, 'z'));
}

}  // namespace
