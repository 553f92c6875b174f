/*
 * Drives the drawing layer through its public functions and checks the outcome in three places:
 * the numbered PNG files, the picture in memory and the text written to a scripted console. The
 * layer is reached through free functions with no handle, so settings, mode and picture carry over
 * from one call to the next. Each drawing test therefore sets the environment first, then calls
 * initGraph, then enterGraphicsMode, and only then draws. The fixture removes its settings
 * afterwards, and one test starts the real programs as separate processes.
 */
#include "common/graphics/graphics.h"

#include "common/console/raw_terminal.h"
#include "common/console/screen.h"
#include "common/console/scripted_console.h"
#include "common/graphics/framebuffer.h"
#include "common/graphics/png_file.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace graphics {
namespace {

// Looks at the folder itself, not at subfolders, and adds 1 for each name ending in .png. A
// missing folder makes directory_iterator throw, so the folder must exist when this is called.
int pngCount(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".png";
    return count;
}

// Opens the layer headless, the pictures going to a scratch folder.
class HeadlessGraphics : public ::testing::Test {
protected:
    // The last argument 1 replaces values inherited from the shell, so the tests do not depend on
    // who runs them.
    void SetUp() override {
        setenv("FILTER_GRAPHICS", "png", 1);
        setenv("FILTER_PNG_DIR", dir.path().c_str(), 1);
    }
    // Runs before dir is destroyed, and also after a failed ASSERT. It clears FILTER_PNG_DIR for
    // the tests that point it elsewhere too.
    void TearDown() override {
        leaveGraphicsMode();
        unsetenv("FILTER_GRAPHICS");
        unsetenv("FILTER_PNG_DIR");
    }
    // GoogleTest builds a new fixture for each test, so the PNG counts start at zero.
    testing_support::ScratchDir dir;
};

TEST_F(HeadlessGraphics, EachNewPictureIsSavedOnceInNumberedFiles) {
    initGraph(vga, vgaMode640x480, "");
    ASSERT_TRUE(graphicsAvailable());
    enterGraphicsMode();
    EXPECT_TRUE(inGraphicsMode());
    line(0, 0, 639, 479);
    present();
    present();  // nothing new: no second file
    EXPECT_EQ(pngCount(dir.path()), 1);
    setColor(4);
    rectangle(10, 10, 20, 20);
    // The terminal refresh must not use up the pending picture: the present() after it still has
    // to write the second file.
    presentIfDue();  // the terminal only: no file
    EXPECT_EQ(pngCount(dir.path()), 1);
    present();
    EXPECT_EQ(pngCount(dir.path()), 2);

    const auto first = readPng(dir.file("0001.png"));
    const auto second = readPng(dir.file("0002.png"));
    // Stops here if either file could not be read, since the lines below dereference both
    // optionals.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->picture.width(), 640);
    EXPECT_EQ(first->picture.height(), 480);
    EXPECT_EQ(first->palette.size(), 16u);
    EXPECT_EQ(first->picture.pixel(639, 479), 15) << "default colour: the largest";
    // The diagonal passes x = 10 at about y = 7.5 (10 × 479 / 639), so this pixel is background
    // until the rectangle's corner colours it.
    EXPECT_EQ(first->picture.pixel(10, 10), 0);
    EXPECT_EQ(second->picture.pixel(10, 10), 4);
    EXPECT_EQ(second->picture, currentPicture());

    leaveGraphicsMode();
    EXPECT_FALSE(inGraphicsMode());
    present();  // in text mode nothing is shown
    EXPECT_EQ(pngCount(dir.path()), 2);
}

TEST_F(HeadlessGraphics, EnteringClearsAndRestoresTheDrawingSettings) {
    initGraph(cga, cgaMode640x200, "/opt/bgi");
    enterGraphicsMode();
    EXPECT_EQ(maxX(), 639);
    EXPECT_EQ(maxY(), 199);
    EXPECT_EQ(maxColor(), 1);
    EXPECT_EQ(currentColor(), 1);
    setLineStyle(LineStyle::dotted);
    setTextJustify(HorizontalJustify::right, VerticalJustify::bottom);
    line(0, 5, 20, 5);
    // Pixel 2 falls in a gap of the dotted pattern. The same pixel tells the styles apart below,
    // where a solid line must set it.
    EXPECT_EQ(getPixel(2, 5), 0);
    enterGraphicsMode();  // again, as every redraw of a plot does
    EXPECT_EQ(getPixel(0, 5), 0) << "cleared";
    line(0, 5, 20, 5);
    EXPECT_EQ(getPixel(2, 5), 1) << "solid again";
    outTextXY(0, 0, "I");
    // Still justified right and bottom, the letter would lie left of and above (0, 0), outside the
    // picture, and this pixel would stay 0.
    EXPECT_NE(getPixel(2, 0), 0) << "left/top again";
}

TEST_F(HeadlessGraphics, ColoursWrapInTheModesRange) {
    initGraph(vga, vgaMode640x480, "");
    enterGraphicsMode();
    setColor(63);
    EXPECT_EQ(currentColor(), 15);
    // 62 tells wrapping from clamping: its low four bits give 14, whereas a clamp would give 15
    // for both 62 and 63.
    setColor(62);
    EXPECT_EQ(currentColor(), 14);
    initGraph(cga, cgaMode320x200, "");
    enterGraphicsMode();
    EXPECT_EQ(maxColor(), 3);
    setColor(63);
    EXPECT_EQ(currentColor(), 3);
}

TEST(GraphicsDetection, CgaCanBeForced) {
    int driver = 0, mode = 0;
    setenv("FILTER_DRIVER", "cga", 1);
    detectGraph(driver, mode);
    unsetenv("FILTER_DRIVER");
    EXPECT_EQ(driver, cga);
    // The second call must see that the variable is gone, so the setting has to be read on each
    // detection and not remembered.
    detectGraph(driver, mode);
    EXPECT_EQ(driver, vga);
    EXPECT_EQ(mode, vgaMode640x480);
}

TEST(GraphicsDriverFailure, NothingToShowEndsTheProgramWithCodeOne) {
    if (outputIsTerminal()) GTEST_SKIP() << "standard output is a terminal here";
    unsetenv("FILTER_GRAPHICS");
    unsetenv("FILTER_PNG_DIR");
    initGraph(vga, vgaMode640x480, "");
    EXPECT_FALSE(graphicsAvailable());
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test run.
    EXPECT_EXIT(enterGraphicsMode(), ::testing::ExitedWithCode(1), "");
    // An unknown driver or mode cannot show anything either, whatever the output.
    setenv("FILTER_GRAPHICS", "png", 1);
    // VGA has modes 0 to 2, so 7 is unknown even though PNG output is requested.
    initGraph(vga, 7, "");
    EXPECT_FALSE(graphicsAvailable());
    unsetenv("FILTER_GRAPHICS");
}

TEST_F(HeadlessGraphics, AFolderThatDoesNotExistIsCreated) {
    // Two missing levels, so the parent has to be created as well.
    const std::string folder = dir.file("new/pictures");
    setenv("FILTER_PNG_DIR", folder.c_str(), 1);
    ScriptedConsole console("");
    initGraph(vga, vgaMode640x480, "");
    reportPngFolderProblem();
    EXPECT_EQ(console.output(), "");
    enterGraphicsMode();
    present();
    EXPECT_EQ(pngCount(folder), 1);
}

TEST_F(HeadlessGraphics, AFolderThatCannotBeMadeIsToldAndLeftOut) {
    testing_support::writeFile(dir.file("file"), "");
    const std::string folder = dir.file("file/pictures");  // below a file: no folder can be made there
    setenv("FILTER_PNG_DIR", folder.c_str(), 1);
    // With "png" still set, pictures would go to the current folder and a graph would remain
    // available.
    unsetenv("FILTER_GRAPHICS");
    ScriptedConsole console("");
    initGraph(vga, vgaMode640x480, "");
    reportPngFolderProblem();
    EXPECT_EQ(console.output(), "* Pasta das figuras " + folder + ": parte do caminho näo é uma pasta (FILTER_PNG_DIR ignorada)\n");
    // As without the setting: nothing here can show a graph (no terminal).
    if (!outputIsTerminal()) {
        EXPECT_FALSE(graphicsAvailable());
    }
}

TEST(PngFolderSetting, EveryProgramTellsAFolderItCannotUseAtStartUpAndGoesOn) {
    testing_support::ScratchDir dir;
    testing_support::writeFile(dir.file("file"), "");
    const std::string folder = dir.file("file/pictures");
    // Each program is paired with the keyboard input that must end it with status 0.
    const std::pair<const char*, const char*> programs[] = {
        {"tabelor", "\x1bS"}, {"sym-approx", "\x1b"}, {"asym-approx", "\x1b"}, {"multiband-approx", "\x11"}};
    for (const auto& [program, end] : programs) {
        testing_support::RunOptions options;
        options.workingDirectory = dir.path();
        options.env = {{"FILTER_PNG_DIR", folder}};
        const auto run = testing_support::runProgram(program, end, options);
        EXPECT_EQ(run.exitStatus, 0) << program << run.output;
        EXPECT_NE(run.output.find("* Pasta das figuras " + folder + ": parte do caminho näo é uma pasta (FILTER_PNG_DIR ignorada)\n"),
                  std::string::npos)
            << program << run.output;
    }
}

// Headless, no picture covers the text screen: each PNG is told at once, one
// that cannot be saved as well, and the next picture takes the number that failed.
TEST_F(HeadlessGraphics, EachPictureIsToldAtOnceAndOneThatCannotBeSavedEndsNothing) {
    const std::string folder = dir.file("pictures");
    setenv("FILTER_PNG_DIR", folder.c_str(), 1);
    ScriptedConsole console("");
    initGraph(vga, vgaMode640x480, "");
    // remove() deletes a directory only while it is empty, which holds because no picture has been
    // saved yet.
    std::filesystem::remove(folder);  // gone after the start-up
    enterGraphicsMode("[Esc] retorna");
    line(0, 0, 10, 10);
    present();
    EXPECT_EQ(console.output(), "* Erro ao gravar " + folder + "/0001.png: pasta inexistente\n"
                                "- Gráfico näo salvo; Esc retorna\n");
    std::filesystem::create_directory(folder);
    enterGraphicsMode("[Esc] retorna");
    line(0, 0, 20, 20);
    present();
    textMode80();
    // The console's output accumulates, so the first two lines appear again before the new one.
    EXPECT_EQ(console.output(), "* Erro ao gravar " + folder + "/0001.png: pasta inexistente\n"
                                "- Gráfico näo salvo; Esc retorna\n"
                                "- Gráfico salvo: " + folder + "/0001.png; Esc retorna\n");
    EXPECT_EQ(pngCount(folder), 1);
}

}  // namespace
}  // namespace graphics
