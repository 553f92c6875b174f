#include "common/console/key_input.h"
#include "common/console/scripted_console.h"
#include "testing/pty_harness.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

testing_support::PtyOptions probe(const std::string& command) {
    testing_support::PtyOptions options;
    options.args = {command};
    options.typeAfter = "ready";
    return options;
}

// Every key code the bytes give, until they run out.
std::vector<int> codesOf(const std::string& bytes, bool terminalInput) {
    ScriptedConsole console(bytes, {.terminalInput = terminalInput});
    std::vector<int> codes;
    try {
        for (;;) codes.push_back(readKey());
    } catch (const ConsoleTerminated& end) {
        EXPECT_EQ(end.code, 255);
    }
    return codes;
}

struct KeyCase {
    const char* sent;
    std::vector<int> codes;
    const char* terminal;
};

const KeyCase terminalKeys[] = {
    {"\x1b[A", {0, 72}, "xterm, tmux, screen"},
    {"\x1b[B", {0, 80}, "xterm"},
    {"\x1b[C", {0, 77}, "xterm"},
    {"\x1b[D", {0, 75}, "xterm"},
    {"\x1bOA", {0, 72}, "application cursor mode"},
    {"\x1bOD", {0, 75}, "application cursor mode"},
    {"\x1b[H", {0, 71}, "xterm Home"},
    {"\x1b[F", {0, 79}, "xterm End"},
    {"\x1bOH", {0, 71}, "xterm Home, application mode"},
    {"\x1bOF", {0, 79}, "xterm End, application mode"},
    {"\x1b[1~", {0, 71}, "VT220, Linux, tmux, screen Home"},
    {"\x1b[4~", {0, 79}, "VT220, Linux, tmux, screen End"},
    {"\x1b[7~", {0, 71}, "rxvt Home"},
    {"\x1b[8~", {0, 79}, "rxvt End"},
    {"\x1b[2~", {0, 82}, "Ins"},
    {"\x1b[3~", {0, 83}, "Del"},
    {"\x1b[3;5~", {0, 83}, "Ctrl-Del, xterm"},
    {"\x1b[3^", {0, 83}, "Ctrl-Del, rxvt"},
    {"\x1b[1;5C", {0, 77}, "Ctrl-Right, xterm"},
    {"\x1b[5~\x1b[6~", {0, 73, 0, 81}, "PgUp, PgDn"},
    {"\x1b[[A", {0, 59}, "Linux console F1"},
    {"\x1bOP", {0, 59}, "xterm F1"},
    {"\x1b[24~", {0, 134}, "F12"},
    {"\x1bOM", {13}, "keypad Enter, application mode"},
    {"\x1bOq", {'1'}, "keypad 1, application mode"},
    {"\r", {13}, "Enter"},
    {"\n", {10}, "Ctrl-Enter"},
    {"\x7f", {8}, "Backspace sending DEL"},
    {"\b", {8}, "Backspace sending BS"},
    {"\x11", {17}, "Ctrl-Q"},
    {"\x1b", {27}, "a lone Esc (nothing follows within the timeout)"},
    {"\x1bx", {27, 'x'}, "Esc, then a key"},
    {"\x1b\x1b[A", {27, 0, 72}, "Esc, then Up"},
    {"\x1b[99~z", {'z'}, "an unknown sequence is dropped"},
    {"ç", {0xE7}, "a two-byte character"},
    {"€", {0x20AC}, "a three-byte character"},
    {"\xe7z", {0xE7, 'z'}, "a stray byte stands for itself"},
    {"aZ", {'a', 'Z'}, "printable characters as themselves"},
};

TEST(ReadKey, TerminalSequences) {
    for (const auto& c : terminalKeys) EXPECT_EQ(codesOf(c.sent, true), c.codes) << c.terminal;
}

TEST(ReadKey, ScriptInput) {
    const KeyCase cases[] = {
        {"a\nb", {'a', 13, 'b'}, "LF is one Enter"},
        {"a\rb", {'a', 13, 'b'}, "CR is one Enter"},
        {"a\r\nb", {'a', 13, 'b'}, "CR LF together is one Enter"},
        {"\r\n\r\n", {13, 13}, "two line ends"},
        {"\x1bq", {27, 'q'}, "Esc not followed by [ or O is a lone Esc"},
        {"\x1b[A", {0, 72}, "a sequence in a script"},
        {"\x1b", {27}, "Esc at the end"},
    };
    for (const auto& c : cases) EXPECT_EQ(codesOf(c.sent, false), c.codes) << c.terminal;
}

// Ctrl-Space sends a NUL byte. Taken alone as the 0 of an extended key it made
// the next key its scan code: Ctrl-Space, then K, read as Left (0, 75).
TEST(ReadKey, NulByteIsAWholeExtendedKey) {
    const std::string keys("\0K", 2);
    EXPECT_EQ(codesOf(keys, true), (std::vector<int>{0, 3, 'K'}));
    EXPECT_EQ(codesOf(keys, false), (std::vector<int>{0, 3, 'K'}));
}

TEST(ReadKey, CtrlCInAScriptInterrupts) {
    EXPECT_EQ(codesOf("ab\x03zz", false), (std::vector<int>{'a', 'b'}));
}

TEST(ReadKeyUpper, OnlyLettersChange) {
    ScriptedConsole console("aZ1ç\x1b[A");
    EXPECT_EQ(readKeyUpper(), 'A');
    EXPECT_EQ(readKeyUpper(), 'Z');
    EXPECT_EQ(readKeyUpper(), '1');
    EXPECT_EQ(readKeyUpper(), 0xE7);
    EXPECT_EQ(readKeyUpper(), 0);
    EXPECT_EQ(readKeyUpper(), 72);
}

TEST(ReadCommandKey, AnExtendedKeyIsReadWholeAsZero) {
    ScriptedConsole console("h\x1b[A\x1b[3~s");  // h, Up (0, 72 'H'), Del (0, 83 'S'), s
    EXPECT_EQ(readCommandKey(), 'H');
    EXPECT_EQ(readCommandKey(), 0);
    EXPECT_EQ(readCommandKey(), 0);
    EXPECT_EQ(readCommandKey(), 'S');
}

TEST(KeyPressed, NeverTakesTheKeyOut) {
    ScriptedConsole console("x", {.terminalInput = true});
    EXPECT_TRUE(keyPressed());
    EXPECT_TRUE(keyPressed());
    EXPECT_EQ(readKey(), 'x');
    EXPECT_FALSE(keyPressed());
}

TEST(KeyPressed, ScriptInputIsNeverAKeyPress) {
    ScriptedConsole console("x");
    EXPECT_FALSE(keyPressed());
    EXPECT_EQ(readKey(), 'x');
}

// The same decoding on a real pseudo-terminal: raw mode, no echo, and the
// terminal's modes back as they were once the program has ended.
TEST(KeysOnPseudoTerminal, DecodedWithoutEcho) {
    const auto run = testing_support::runInPty("console_probe", "\x1b[A\x1bOB\x1b[3~\x7f\x11é\x1b[1~\rq",
                                               probe("keys"));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.screen.find("0 72 0 80 0 83 8 17 233 0 71 13 q\r\n"), std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find("\x1b[A"), std::string::npos) << "keys were echoed";
    EXPECT_TRUE(run.modesRestored);
}

TEST(KeysOnPseudoTerminal, KeyWaitingStaysWaiting) {
    const auto run = testing_support::runInPty("console_probe", "x", probe("pressed"));
    EXPECT_NE(run.screen.find("sim sim 120\r\n"), std::string::npos) << run.screen;
}

TEST(KeysFromPipe, KeyWaitingAnswersNo) {
    const auto run = testing_support::runProgram("console_probe", "x", [] {
        testing_support::RunOptions options;
        options.args = {"pressed"};
        return options;
    }());
    EXPECT_NE(run.output.find("näo näo 120\n"), std::string::npos) << run.output;
}

TEST(FieldOnPseudoTerminal, EndBackspaceBackspaceFive) {
    const auto run =
        testing_support::runInPty("console_probe", "\x1b[F\x7f\x7f\x7f\x7f\x7f\x7f" "5\r", probe("real"));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.screen.find("=5\r\n"), std::string::npos) << run.screen;
    EXPECT_TRUE(run.modesRestored);
}

TEST(LineOnPseudoTerminal, EchoedAndEdited) {
    const auto run = testing_support::runInPty("console_probe", "arquivo.txX\x7ft\r", probe("line"));
    EXPECT_NE(run.screen.find("Nome: arquivo.txX\b \bt\r\n<arquivo.txt>"), std::string::npos) << run.screen;
}

}  // namespace

namespace {

// Ctrl-Z under a shell with job control: the terminal is handed back while the
// program is stopped, and raw mode is taken up again when it resumes.
TEST(SuspendOnPseudoTerminal, CtrlZHandsTheTerminalBack) {
    if (access("/bin/bash", X_OK) != 0) GTEST_SKIP() << "no bash for job control";
    testing_support::PtyOptions options;
    options.args = {"--norc", "--noprofile", "-i"};
    options.env = {{"PS1", "$ "}, {"HISTFILE", "/dev/null"}};
    options.typeAfter = "$ ";
    options.steps = {
        {"ready", "a"},
        {"97 ", "\x1a"},                                             // Ctrl-Z
        {"Stopped", "stty -a | tr ' ' '\\n' | grep -x -- '-\\?icanon'\r"},
        {"icanon", "fg\r"},
        {"keys", "bq"},                                              // read in raw mode again
        {" q", "exit\r"},
    };
    const auto run = testing_support::runInPty("/bin/bash", testing_support::programPath("console_probe") + " keys\r", options);
    const size_t stopped = run.screen.find("Stopped");
    ASSERT_NE(stopped, std::string::npos) << run.screen;
    // Colours and cursor reset before the shell takes over.
    const size_t typed = run.screen.find("97 ");
    ASSERT_LT(typed, stopped);
    EXPECT_NE(run.screen.substr(typed, stopped - typed).find("\x1b[0m\x1b[?25h"), std::string::npos) << run.screen;
    // While stopped the shell sees line editing on, not the program's raw mode.
    EXPECT_EQ(run.screen.find("-icanon", stopped), std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find("98 q", stopped), std::string::npos) << run.screen;
}

// Ctrl-Z while a field is being edited: after fg the shell has written over
// the screen, so the prompt and the field as edited so far are shown again on
// the cursor's row at once, in their colours, with the cursor in the field.
TEST(SuspendOnPseudoTerminal, ResumedFieldShowsItsPromptAgain) {
    if (access("/bin/bash", X_OK) != 0) GTEST_SKIP() << "no bash for job control";
    testing_support::PtyOptions options;
    options.args = {"--norc", "--noprofile", "-i"};
    options.env = {{"PS1", "$ "}, {"HISTFILE", "/dev/null"}, {"LC_ALL", "C"}};
    options.typeAfter = "$ ";
    options.steps = {
        {"Valor: ", "\x1b[H3\x1b[D"},  // Home, 3 over the 2, Left: 3.6E+1 with the cursor on the 3
        {"3.6E+1\x1b[37m\x1b[K\x1b[8G", "\x1a"},  // Ctrl-Z, once the Left was taken
        {"Stopped", "fg\r"},
        {"Valor: ", "\x1b[2~1\r"},     // shown again: Ins, 1 before the 3, Enter
        {"=1.36E+2", "exit\r"},
    };
    options.timeoutSeconds = 15;
    const auto run =
        testing_support::runInPty("/bin/bash", testing_support::programPath("console_probe") + " real\r", options);
    const size_t resumed = run.screen.find("fg\r\n");
    ASSERT_NE(resumed, std::string::npos) << run.screen;
    // On a cleared line: the prompt, then the field in yellow, then the cursor back on its first character.
    const std::string again = run.screen.substr(resumed);
    EXPECT_NE(again.find("\r\x1b[K\x1b[37mValor: \x1b[8G\x1b[93m3.6E+1\x1b[37m\x1b[K\x1b[8G"), std::string::npos) << again;
    EXPECT_NE(again.find("=1.36E+2"), std::string::npos) << run.screen;
}

}  // namespace
