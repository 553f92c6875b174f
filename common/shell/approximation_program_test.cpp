// The menu loop both approximation programs share.

#include "common/shell/approximation_program.h"

#include "common/console/scripted_console.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuLoop, EnterPrintsTheMenuOtherKeysGoToTheCommandsEscEnds) {
    // The script's letters are lower case, yet the callback receives capitals.
    ScriptedConsole console("a\rb\x1b");
    static const char* const lines[] = {"- [A] first", "- [B] second"};
    std::string keys;
    // menuLoop never returns, so the test gets past it only when Esc ends the program and the
    // scripted console throws ConsoleTerminated.
    try {
        shell::menuLoop(lines, [&](int key) { keys += static_cast<char>(key); });
    } catch (const ConsoleTerminated& end) {
        EXPECT_EQ(end.code, 0);
    }
    // Enter and Esc are handled inside the loop and never reach the callback.
    EXPECT_EQ(keys, "AB");
    const std::string out = console.output();
    EXPECT_NE(out.find("- A first"), std::string::npos);
    EXPECT_NE(out.find("- B second"), std::string::npos);
}

}  // namespace
