// The graphics layer follows the console through the hooks it installs when
// opened: a key awaited shows the picture, text mode and every end with a
// message leave it.

#include "common/graphics/graphics.h"

#include "common/console/key_input.h"
#include "common/console/screen.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "testing/pty_harness.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace graphics {
namespace {

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

// The layer opened headless, the pictures going to a scratch folder.
class GraphicsUnderTheConsole : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FILTER_GRAPHICS", "png", 1);
        setenv("FILTER_PNG_DIR", dir.path().c_str(), 1);
        initGraph(vga, vgaMode640x480, "");
        enterGraphicsMode();
        line(0, 0, maxX(), maxY());
    }
    void TearDown() override {
        leaveGraphicsMode();
        unsetenv("FILTER_GRAPHICS");
        unsetenv("FILTER_PNG_DIR");
    }
    testing_support::ScratchDir dir;
};

TEST_F(GraphicsUnderTheConsole, AKeyAwaitedShowsThePictureFirst) {
    ScriptedConsole console("x");
    EXPECT_FALSE(fileExists(dir.file("0001.png")));
    EXPECT_EQ(readKey(), 'x');
    EXPECT_TRUE(fileExists(dir.file("0001.png")));
    EXPECT_TRUE(inGraphicsMode());
}

TEST_F(GraphicsUnderTheConsole, TextModeLeavesThePicture) {
    ScriptedConsole console("x");
    textMode80();
    EXPECT_FALSE(inGraphicsMode());
    EXPECT_EQ(readKey(), 'x');
    EXPECT_FALSE(fileExists(dir.file("0001.png"))) << "in text mode no picture is shown";
}

TEST_F(GraphicsUnderTheConsole, AnEndWithAMessageLeavesThePicture) {
    ScriptedConsole console("");
    EXPECT_THROW(terminateProgram(200), ConsoleTerminated);
    EXPECT_FALSE(inGraphicsMode());
    EXPECT_EQ(console.output(), "Divisäo por zero\n\n");
}

// On a terminal the picture screen is left before the message is written.
TEST(GraphicsTerminationOnPseudoTerminal, FailureDuringAGraphReturnsToTextFirst) {
    testing_support::PtyOptions options;
    options.args = {"divide"};
    options.typeAfter = "ready";
    options.env = {{"FILTER_GRAPHICS", "symbols"}};
    const auto run = testing_support::runInPty("graphics_probe", "", options);
    EXPECT_EQ(run.exitStatus, 200);
    const size_t graph = run.screen.find("\x1b[?1049h");
    const size_t text = run.screen.find("\x1b[?1049l", graph);
    const size_t message = run.screen.find("Divisäo por zero", graph);
    ASSERT_NE(graph, std::string::npos) << "no graph was shown";
    EXPECT_LT(text, message) << "the message was written on the graph's screen";
    EXPECT_NE(message, std::string::npos);
    EXPECT_TRUE(run.modesRestored);
}

}  // namespace
}  // namespace graphics
