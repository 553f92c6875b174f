// Esc inside a dialog leaves it, whichever reader it was pressed at, and puts
// back what the dialog changed; outside any dialog every reader ignores it.

#include "common/console/cancellable_dialog.h"

#include "common/console/key_input.h"
#include "common/console/scripted_console.h"
#include "common/console/value_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string esc = "\x1b";

struct Values {
    Real real = 1;
    std::int16_t integer = 2;
    bool yes = false;
    std::string line;
    int choice = 0;
};

/// A dialog that asks each kind of value in turn.
void askEverything(Values& v) {
    readReal(v.real);
    readInt(v.integer);
    askYesNo(v.yes);
    v.line = readLine();
    v.choice = readCommandKey();
}

TEST(CancellableDialog, EscAtAnyReaderLeavesTheDialogAndPutsTheStateBack) {
    // Esc at each of the five readers, after new values were typed at the ones before.
    const std::string answers[] = {"5\r", "7\r", "S", "name\r", "X"};
    for (int at = 0; at < 5; ++at) {
        std::string keys;
        for (int i = 0; i < at; ++i) keys += answers[i];
        ScriptedConsole console(keys + esc + "z");
        Values v;
        EXPECT_FALSE(runCancellable([&] { askEverything(v); }, v)) << at;
        EXPECT_EQ(v.real, 1) << at;
        EXPECT_EQ(v.integer, 2) << at;
        EXPECT_FALSE(v.yes) << at;
        EXPECT_EQ(v.line, "") << at;
        EXPECT_EQ(v.choice, 0) << at;
        const std::string out = console.output();
        const std::string line = "\n- Cancelado (Esc): nada foi alterado\n";
        EXPECT_TRUE(out.ends_with(line)) << at << out;
        EXPECT_EQ(readKey(), 'z') << "the keys after Esc are left for what follows";
    }
}

TEST(CancellableDialog, ADialogRunToItsEndKeepsWhatItChanged) {
    ScriptedConsole console("5\r7\rSname\rX");
    Values v;
    EXPECT_TRUE(runCancellable([&] { askEverything(v); }, v));
    EXPECT_EQ(v.real, 5);
    EXPECT_EQ(v.integer, 7);
    EXPECT_TRUE(v.yes);
    EXPECT_EQ(v.line, "name");
    EXPECT_EQ(v.choice, 'X');
    EXPECT_EQ(console.output().find("Cancelado"), std::string::npos);
}

// Outside any dialog (a menu's keys) Esc is no answer: each reader waits on.
TEST(CancellableDialog, OutsideADialogEscIsIgnored) {
    ScriptedConsole console(esc + "5\r" + esc + "7\r" + esc + "S" + esc + "a\r" + esc);
    Values v;
    readReal(v.real);
    readInt(v.integer);
    askYesNo(v.yes);
    v.line = readLine();
    EXPECT_EQ(v.real, 5);
    EXPECT_EQ(v.integer, 7);
    EXPECT_TRUE(v.yes);
    EXPECT_EQ(v.line, "a");
    EXPECT_EQ(readCommandKey(), 27) << "a menu gets Esc as its key";
}

// The innermost dialog open takes the Esc; the one around it goes on.
TEST(CancellableDialog, TheInnermostDialogIsLeft) {
    ScriptedConsole console("3\r" + esc + "4\r");
    Real outer = 0, inner = 0, after = 0;
    const bool finished = runCancellable(
        [&] {
            readReal(outer);
            EXPECT_FALSE(runCancellable([&] { readReal(inner); }, inner));
            readReal(after);
        },
        outer);
    EXPECT_TRUE(finished);
    EXPECT_EQ(outer, 3);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(after, 4);
}

}  // namespace
