#include "common/console/held_output.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/scripted_console.h"
#include "testing/pty_harness.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* yellow = "\x1b[93m";
constexpr const char* grey = "\x1b[37m";

TEST(HighlightOut, BracketsSwitchColoursOnATerminal) {
    ScriptedConsole console("", {.terminalOutput = true});
    highlightOut << "a[b]c";
    EXPECT_EQ(console.output(), std::string("a") + yellow + "b" + grey + "c");
    console.clearOutput();
    highlightOut << "[x[y]z";  // no nesting: ']' always returns to grey
    EXPECT_EQ(console.output(), std::string(yellow) + "x" + yellow + "y" + grey + "z");
    EXPECT_EQ(textColor(), 7);
}

TEST(HighlightOut, TranscriptsAreCleanText) {
    ScriptedConsole console("");
    highlightOut << "[-] Pólos calculados";
    plainOut.endLine();
    plainOut << "[x]";
    EXPECT_EQ(console.output(), "- Pólos calculados\n[x]");
}

// The colour is tracked even where no code is written: '[' sets 14 in a transcript, and writing
// through plainOut does not change it.
TEST(HighlightOut, ColourStaysInForceForPlainOut) {
    ScriptedConsole console("");
    highlightOut << "? [";
    EXPECT_EQ(textColor(), 14);
    plainOut << "S";
    EXPECT_EQ(textColor(), 14);
}

TEST(Screen, ALineWrittenOverAProgressLineClearsTheRestOfTheRowFirst) {
    {
        ScriptedConsole console("", {.terminalOutput = true});
        plainOut << "δ12:  1.23456789012345E-0003\r";
        // Fourteen characters go over a row of 28; without ESC [ K before them the old tail would
        // stay visible.
        plainOut << "δ1:  5.0E-0004\r";  // the next progress line clears too
        // '[' sends its colour at once, but the clear waits for the first character, so yellow
        // comes before ESC [ K.
        highlightOut << "[*] Problemas";
        plainOut.endLine();
        plainOut << "sem progresso";
        EXPECT_EQ(console.output(), std::string("δ12:  1.23456789012345E-0003\r\x1b[Kδ1:  5.0E-0004\r") + yellow +
                                        "\x1b[K*" + grey + " Problemas\r\nsem progresso");
    }
    // In a transcript nothing but the text: its bytes stay as they were.
    ScriptedConsole console("");
    plainOut << "δ1: 1\r";
    plainOut << "Problemas";
    EXPECT_EQ(console.output(), "δ1: 1\rProblemas");
}

// A progress line rewritten thousands of times is one line in a transcript:
// its last version before other output (or before a key is awaited), with its
// carriage return; at a terminal every version is shown as it comes.
TEST(Screen, AProgressLineIsWrittenOnceWithoutATerminal) {
    {
        ScriptedConsole console("");
        for (int i = 1; i <= 1000; ++i) plainOut.writeProgress("δ1: " + std::to_string(i));
        highlightOut << "[-] X(w) e Y(w) calculados";
        plainOut.endLine();
        plainOut.writeProgress("wp: 0.5");
        plainOut.writeProgress("wp: 0.25");
        EXPECT_EQ(whereX(), 1);
        EXPECT_EQ(console.output(), "δ1: 1000\r- X(w) e Y(w) calculados\nwp: 0.25\r")
            << "the last version is written when output is flushed";
    }
    ScriptedConsole console("", {.terminalOutput = true});
    plainOut.writeProgress("δ1: 1");
    plainOut.writeProgress("δ1: 2");
    EXPECT_EQ(console.output(), "δ1: 1\r\x1b[Kδ1: 2\r");
}

TEST(Screen, CursorColumnCountsCharacters) {
    ScriptedConsole console("");
    // Nine characters in ten bytes: from column 1 the cursor reaches 10.
    plainOut << "Máscara: ";
    EXPECT_EQ(whereX(), 10);
    // The brackets take no column, so five characters move the cursor from 10 to 15.
    highlightOut << "[εα±≤│]";
    EXPECT_EQ(whereX(), 15);
    plainOut.endLine();
    EXPECT_EQ(whereX(), 1);
    EXPECT_EQ(whereY(), 2);
    plainOut.writeInt(42, 5);
    EXPECT_EQ(whereX(), 6);
}

TEST(Screen, CursorWrapsAtTheTerminalsWidth) {
    ScriptedConsole console("", {.terminalOutput = true, .columns = 60});
    // Sixty of the 65 fill row 1 and five go to row 2, leaving column 6.
    plainOut << std::string(65, 'x');
    EXPECT_EQ(whereX(), 6);
    EXPECT_EQ(whereY(), 2);
    plainOut.endLine();
    // A line that fills the width exactly: the line end after it adds one line, not two.
    plainOut << std::string(60, 'y');
    // The 60 characters fill row 3, so this line end leads to row 4, not 5.
    plainOut.endLine();
    EXPECT_EQ(whereX(), 1);
    EXPECT_EQ(whereY(), 4);
}

TEST(Screen, LineEndsAndIntensity) {
    ScriptedConsole console("", {.terminalOutput = true});
    plainOut << "a";
    plainOut.endLine();
    plainOut.lineFeed();
    highVideo();
    EXPECT_EQ(textColor(), 15);
    lowVideo();
    EXPECT_EQ(textColor(), 7);
    EXPECT_EQ(console.output(), "a\r\n\r\n\x1b[97m\x1b[37m");
}

TEST(Screen, NoColorDropsOnlyTheColours) {
    testing_support::PtyOptions options;
    options.args = {"exit", "0"};
    options.env = {{"NO_COLOR", "1"}};
    const auto plain = testing_support::runInPty("console_probe", "", options);
    EXPECT_NE(plain.screen.find("ready"), std::string::npos);
    EXPECT_EQ(plain.screen.find(yellow), std::string::npos) << plain.screen;
    options.env.clear();
    const auto coloured = testing_support::runInPty("console_probe", "", options);
    EXPECT_NE(coloured.screen.find(std::string(yellow) + "ready" + grey), std::string::npos) << coloured.screen;
}

}  // namespace

namespace {

TEST(Screen, DumbTerminalGetsNoControlSequences) {
    testing_support::PtyOptions options;
    options.args = {"exit", "2"};
    options.env = {{"TERM", "dumb"}};
    const auto run = testing_support::runInPty("console_probe", "", options);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.screen, "ready\r\nErro do sistema: pasta inexistente\r\n\r\n");
    EXPECT_TRUE(run.modesRestored);
}

}  // namespace

// Held output reaches the screen only when shown, in order and with its
// colours, and moves the cursor only then; dropped, it leaves no trace.
TEST(HeldOutput, ShowsWhatWasHeldOnlyWhenAsked) {
    ScriptedConsole console("", {.terminalOutput = true});
    HeldOutput kept, dropped;
    {
        HoldOutput hold(kept);
        highlightOut << "[-] Rede";
        highlightOut.endLine();
        {
            // The inner hold takes the output until its block ends; then "x" goes to kept again.
            HoldOutput inner(dropped);
            plainOut << "never";
        }
        plainOut << "x";
    }
    EXPECT_EQ(console.output(), "");
    EXPECT_EQ(whereX(), 1);
    kept.show();
    EXPECT_EQ(console.output(), std::string(yellow) + "-" + grey + " Rede\r\nx");
    EXPECT_EQ(whereX(), 2);
}
