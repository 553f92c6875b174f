#include "common/shell/optimization_limit.h"

#include "common/approx/unattended_limit.h"
#include "common/console/scripted_console.h"

#include <gtest/gtest.h>

namespace {

// The limit the programs give their optimizations: without a keyboard an
// optimization gives up after it; at a terminal there is none (a key ends it).
TEST(OptimizationLimit, OnlyWithoutAKeyboard) {
    {
        ScriptedConsole piped("");
        EXPECT_EQ(shell::optimizationLimit(), approx::unattendedPairLimit);
    }
    ScriptedConsoleOptions terminal;
    terminal.terminalInput = true;
    ScriptedConsole atTerminal("", terminal);
    EXPECT_EQ(shell::optimizationLimit(), 0);
}

}  // namespace
