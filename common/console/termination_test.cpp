/*
 * Checks how a program ends, at three levels. Child runs of console_probe, with plain output or on
 * a pseudo-terminal, compare the exit status, the text written and whether the terminal modes came
 * back. Tests inside this process hold a ScriptedConsole, expect the end as a ConsoleTerminated
 * exception and then read the console's output. The last test asks the message table directly; its
 * texts are state shared by the whole process, so that test puts the defaults back.
 */
#include "common/console/output_channel.h"
#include "common/console/raw_terminal.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/console/termination_table.h"
#include "testing/pty_harness.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

testing_support::RunOptions probeArgs(std::vector<std::string> args) {
    testing_support::RunOptions options;
    options.args = std::move(args);
    return options;
}

// Input is tied to the probe's "ready" line. A test that needs the probe further along replaces
// typeAfter after calling this.
testing_support::PtyOptions probeOnTerminal(std::vector<std::string> args) {
    testing_support::PtyOptions options;
    options.args = std::move(args);
    options.typeAfter = "ready";
    return options;
}

// One run of the probe and its outcome. The message is compared with everything after "ready", so
// an empty one demands that nothing at all follows.
struct EndCase {
    std::vector<std::string> args;
    int status;
    const char* message;  // the text after the probe's "ready" line
};

TEST(Termination, CodesMessagesAndExitStatus) {
    // Texts sent through highlightOut show "* " where the source has "[*] ", because brackets are
    // colour switches there. The "internal" row has two lines: the one internalError writes
    // itself, then the table's message for code 201.
    const EndCase cases[] = {
        {{"divide"}, 200, "Divisäo por zero\n\n"},
        {{"overflow"}, 205, "\"Overflow\"\n\n"},
        {{"invalid"}, 207, "Operaçäo numérica inválida\n\n"},
        {{"exit", "0"}, 0, ""},
        {{"exit", "1"}, 1, "\"Driver\" gráfico näo encontrado\n\n"},
        {{"--program=sym", "exit", "1"}, 1, "Gráfico impossível sem terminal nem pasta de PNG\n\n"},
        // Every other code in words: a system error number as a failed file operation gives it.
        {{"exit", "5"}, 5, "Erro do sistema: erro de entrada e saída no disco\n\n"},
        {{"exit", "106"}, 106, "Formato numérico impróprio\n\n"},
        {{"exit", "202"}, 202, "\"Stack overflow\"\n\n"},
        {{"internal"}, 201, "* Erro interno: índice fora dos limites\nErro interno: limite violado\n\n"},
        // A failed save ends nothing: it is told, and the program goes on.
        {{"write", "/dev/full"}, 0, "* Erro ao gravar /dev/full: disco cheio\ncontinua\n"},
        {{"write", "/nonexistent/folder/f.txt"}, 0,
         "* Erro ao gravar /nonexistent/folder/f.txt: pasta inexistente\ncontinua\n"},
        {{"real"}, 255, "Valor: 2.6E+1\nInterrompido\n\n"},             // the keys ran out
        // An end while output is held back still shows its message (the held text is dropped).
        {{"held-invalid"}, 207, "Operaçäo numérica inválida\n\n"},
    };
    // Whole outputs are compared, so a missing or additional line end fails as well. The label is
    // only the first argument: the "exit" rows share theirs, and the status tells them apart.
    for (const auto& c : cases) {
        // The input is empty, which is what makes the "real" row run out of keys and end with 255.
        const auto run = testing_support::runProgram("console_probe", "", probeArgs(c.args));
        EXPECT_EQ(run.exitStatus, c.status) << c.args[0];
        EXPECT_EQ(run.output, std::string("ready\n") + c.message) << c.args[0];
    }
}

// The text goes to plainOut, so its brackets survive into the expected output. One line end after
// it shows that neither a message nor the two line ends of terminateProgram were added.
TEST(Termination, AnEndWithAStatusOfItsOwnWritesNoMessage) {
    ScriptedConsole console("");
    plainOut << "[*] Tabelas näo calculadas: a.txt";
    plainOut.endLine();
    // Caught by hand because EXPECT_THROW would check the type alone, and the status carried by
    // the exception matters here.
    try {
        terminateWithStatus(65);
        FAIL() << "did not end";
    } catch (const ConsoleTerminated& end) {
        EXPECT_EQ(end.code, 65);
    }
    EXPECT_EQ(console.output(), "[*] Tabelas näo calculadas: a.txt\n");
}

// "Valor: 12" leaves the cursor in mid-line. The end has to supply the first "\n" of the expected
// text, or the message would be glued to the number.
TEST(Termination, MessageStartsOnALineOfItsOwn) {
    ScriptedConsole console("");
    plainOut << "Valor: 12";
    EXPECT_THROW(terminateProgram(200), ConsoleTerminated);
    EXPECT_EQ(console.output(), "Valor: 12\nDivisäo por zero\n\n");
}

// The expected bytes are clear screen, cursor home and bright white, then the message with CR LF
// line ends. The order matters: clearing after the message would wipe it.
TEST(Termination, OnATerminalTextModeThenHighIntensity) {
    ScriptedConsole console("", {.terminalOutput = true});
    EXPECT_THROW(terminateProgram(205), ConsoleTerminated);
    EXPECT_EQ(console.output(), "\x1b[2J\x1b[H\x1b[97m\"Overflow\"\r\n\r\n");
}

// ESC[?1049h enters the alternate screen, here sent as raw bytes. ESC[?1049l has to come before
// the clearing and the message; written the other way round, the message would disappear together
// with the alternate screen.
TEST(Termination, LeavesAnAlternateScreenSwitchedOnRaw) {
    ScriptedConsole console("", {.terminalOutput = true});
    terminalWriteRaw("\x1b[?1049h\x1b[2Jpicture");
    EXPECT_THROW(terminateProgram(207), ConsoleTerminated);
    EXPECT_EQ(console.output(), "\x1b[?1049h\x1b[2Jpicture\x1b[?1049l\x1b[2J\x1b[H\x1b[97mOperaçäo numérica inválida\r\n\r\n");
}

TEST(Termination, MemoryExhausted) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reports a failed allocation itself";
#endif
    // Runs in a child process, so that using up the memory cannot harm the test program itself.
    const auto run = testing_support::runProgram("console_probe", "", probeArgs({"memory"}));
    EXPECT_EQ(run.exitStatus, 203);
    EXPECT_EQ(run.output, "ready\n\"Heap overflow\"\n\n");
}

TEST(Termination, StackExhausted) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reports a stack overflow itself";
#endif
    const auto run = testing_support::runProgram("console_probe", "", probeArgs({"recurse"}));
    // Status 202 together with the message shows that the probe got to its own ending, although a
    // stack overflow normally kills a process by a signal.
    EXPECT_EQ(run.exitStatus, 202);
    EXPECT_EQ(run.output, "ready\n\"Stack overflow\"\n\n");
}

// At a terminal the screen is cleared: the message must follow, held output or not.
TEST(TerminationOnPseudoTerminal, AnEndWhileOutputIsHeldShowsItsMessage) {
    const auto run = testing_support::runInPty("console_probe", "", probeOnTerminal({"held-invalid"}));
    EXPECT_EQ(run.exitStatus, 207);
    // Searched for rather than compared whole, since the screen also holds what the probe showed
    // earlier. The sequences and the message must still be adjacent.
    EXPECT_NE(run.screen.find("\x1b[2J\x1b[H\x1b[97mOperaçäo numérica inválida\r\n\r\n"), std::string::npos)
        << run.screen;
    EXPECT_TRUE(run.modesRestored);
}

// On a terminal: the message, and the terminal given back as it was.
TEST(TerminationOnPseudoTerminal, DivisionByZeroRestoresTheTerminal) {
    const auto run = testing_support::runInPty("console_probe", "", probeOnTerminal({"divide"}));
    EXPECT_EQ(run.exitStatus, 200);
    const size_t message = run.screen.find("\x1b[2J\x1b[H\x1b[97mDivisäo por zero\r\n\r\n");
    // An ASSERT, because the next search starts at this position and would mean nothing if the
    // message were not found.
    ASSERT_NE(message, std::string::npos) << run.screen;
    // Searching from the message onwards proves the order: colours reset (ESC[0m) and cursor shown
    // (ESC[?25h) only after the message is written.
    EXPECT_NE(run.screen.find("\x1b[0m\x1b[?25h", message), std::string::npos) << "colours not reset";
    EXPECT_TRUE(run.modesRestored);
}

// Byte 0x03 is what Ctrl-C sends. It is typed once the text of the mode has appeared, so that it
// meets the probe waiting in one case and computing in the other; both must end with 255.
TEST(TerminationOnPseudoTerminal, InterruptKeyWhileWaitingAndDuringAComputation) {
    struct Case { const char* mode; const char* shownBeforeTheKey; };
    for (const Case c : {Case{"wait", "esperando"}, Case{"busy", "busy"}}) {
        auto options = probeOnTerminal({c.mode});
        options.typeAfter = c.shownBeforeTheKey;
        const auto run = testing_support::runInPty("console_probe", "\x03", options);
        EXPECT_EQ(run.exitStatus, 255) << c.mode;
        EXPECT_NE(run.screen.find("Interrompido\r\n\r\n"), std::string::npos) << c.mode << run.screen;
        EXPECT_TRUE(run.modesRestored) << c.mode;
    }
}

TEST(TerminationOnPseudoTerminal, TermAndHangupRestoreTheTerminal) {
    for (int signal : {SIGTERM, SIGHUP}) {
        auto options = probeOnTerminal({"busy"});
        options.signal = signal;
        options.signalAfter = "busy";
        const auto run = testing_support::runInPty("console_probe", "", options);
        // The shell's convention for an end by signal: SIGTERM is 15 and gives 143, SIGHUP is 1
        // and gives 129.
        EXPECT_EQ(run.exitStatus, 128 + signal);
        EXPECT_NE(run.screen.find("\x1b[0m\x1b[?25h"), std::string::npos) << signal;
        EXPECT_TRUE(run.modesRestored) << signal;
    }
}

TEST(TerminationOnPseudoTerminal, NormalEndRestoresWithoutMessage) {
    const auto run = testing_support::runInPty("console_probe", "", probeOnTerminal({"exit", "0"}));
    EXPECT_EQ(run.exitStatus, 0);
    // Code 0 is silent, so whatever the program left on the screen must stay readable.
    EXPECT_EQ(run.screen.find("\x1b[2J"), std::string::npos) << "the screen was cleared";
    EXPECT_TRUE(run.modesRestored);
}

TEST(TerminationTable, CodeOneHasAMessageOnlyWhereTheProgramGivesOne) {
    // Sets the defaults first, so the result does not depend on what ran earlier in this process.
    termination::setTexts({});
    EXPECT_EQ(termination::messageFor(1), "Gráfico impossível sem terminal nem pasta de PNG");
    EXPECT_EQ(termination::messageFor(255), "Interrompido");
    // TerminationTexts holds a string_view, not a copy. A literal lives as long as the program,
    // which a temporary string would not.
    termination::setTexts({"\"Driver\" gráfico näo encontrado"});
    EXPECT_EQ(termination::messageFor(1), "\"Driver\" gráfico näo encontrado");
    // The program's text replaces code 1 alone; code 2 is still worded as the system error of that
    // number.
    EXPECT_EQ(termination::messageFor(2), "Erro do sistema: pasta inexistente");
    termination::setTexts({});
}

}  // namespace
