/*
 * Checks at which moments the console kit calls the picture hooks, by recording the calls in one
 * string while a scripted console supplies keys and collects output. The fixture installs two
 * recording hooks and puts the earlier ones back afterwards. Its tests point console at their own
 * ScriptedConsole first, because the text-mode note reads that console's output at the moment of
 * the call.
 */
#include "common/console/picture_hooks.h"

#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the hooks saw, in order; textMode notes what the screen had received by then.
std::string calls;
ScriptedConsole* console = nullptr;

void noteKeyAwaited() { calls += "key;"; }
void noteTextMode() { calls += "text after [" + console->output() + "];"; }

class PictureHooksInstalled : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        previous = pictureHooks::install({.keyAwaited = noteKeyAwaited, .textMode = noteTextMode});
    }
    void TearDown() override {
        pictureHooks::install(previous);
        console = nullptr;
    }
    pictureHooks::Hooks previous;
};

TEST_F(PictureHooksInstalled, EveryKeyAwaitedIsAnnouncedFirst) {
    ScriptedConsole keys("ab\x1b[A");
    console = &keys;
    EXPECT_EQ(readKey(), 'a');
    EXPECT_EQ(calls, "key;");
    EXPECT_EQ(readKey(), 'b');
    // Up arrives as two results, 0 and then 72, so four reads leave only three key notes.
    EXPECT_EQ(readKey(), 0);
    EXPECT_EQ(readKey(), 72) << "the scan code of Up";
    EXPECT_EQ(calls, "key;key;key;") << "the scan code is no new wait";
}

TEST_F(PictureHooksInstalled, TextModeLeavesThePictureBeforeClearing) {
    ScriptedConsole screen("", {.terminalOutput = true});
    console = &screen;
    plainOut << "x";
    textMode80();
    // Only x stands in the brackets, so the hook ran before the clearing sequences were sent.
    EXPECT_EQ(calls, "text after [x];");
    EXPECT_EQ(screen.output(), "x\x1b[2J\x1b[H");
}

TEST_F(PictureHooksInstalled, AnEndWithAMessageLeavesThePictureBeforeTheMessage) {
    struct Case { int code; const char* calls; const char* screen; };
    for (const Case& c : {Case{205, "text after [];", "\x1b[2J\x1b[H\x1b[97m\"Overflow\"\r\n\r\n"},
                          Case{0, "", ""}}) {  // a normal end leaves the screen as it is
        // SetUp runs once per test, not per case, so the notes of code 205 would otherwise still
        // be there for code 0.
        calls.clear();
        ScriptedConsole screen("", {.terminalOutput = true});
        console = &screen;
        EXPECT_THROW(terminateProgram(c.code), ConsoleTerminated);
        EXPECT_EQ(calls, c.calls) << c.code;
        EXPECT_EQ(screen.output(), c.screen) << c.code;
    }
}

TEST(PictureHooks, WithoutHooksNoPictureIsResumed) {
    const pictureHooks::Hooks previous = pictureHooks::install({});
    // With a null hook the answer must be false; the calls after it only have to return.
    EXPECT_FALSE(pictureHooks::resumed());
    pictureHooks::keyAwaited();
    pictureHooks::windowResized();
    pictureHooks::textMode();
    pictureHooks::install(previous);
}

}  // namespace
