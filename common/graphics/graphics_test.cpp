#include "common/graphics/graphics.h"

#include "common/console/console.h"
#include "common/graphics/framebuffer.h"
#include "common/graphics/png_file.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace graphics {
namespace {

int pngCount(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".png";
    return count;
}

// Opens the layer headless, the pictures going to a scratch folder.
class HeadlessGraphics : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FILTER_GRAPHICS", "png", 1);
        setenv("FILTER_PNG_DIR", dir.path().c_str(), 1);
    }
    void TearDown() override {
        leaveGraphicsMode();
        unsetenv("FILTER_GRAPHICS");
        unsetenv("FILTER_PNG_DIR");
    }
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
    presentIfDue();  // the terminal only: no file
    EXPECT_EQ(pngCount(dir.path()), 1);
    present();
    EXPECT_EQ(pngCount(dir.path()), 2);

    const auto first = readPng(dir.file("0001.png"));
    const auto second = readPng(dir.file("0002.png"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->picture.width(), 640);
    EXPECT_EQ(first->picture.height(), 480);
    EXPECT_EQ(first->palette.size(), 16u);
    EXPECT_EQ(first->picture.pixel(639, 479), 15) << "default colour: the largest";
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
    EXPECT_EQ(getPixel(2, 5), 0);
    enterGraphicsMode();  // again, as every redraw of a plot does
    EXPECT_EQ(getPixel(0, 5), 0) << "cleared";
    line(0, 5, 20, 5);
    EXPECT_EQ(getPixel(2, 5), 1) << "solid again";
    outTextXY(0, 0, "I");
    EXPECT_NE(getPixel(2, 0), 0) << "left/top again";
}

TEST_F(HeadlessGraphics, ColoursWrapInTheModesRange) {
    initGraph(vga, vgaMode640x480, "");
    enterGraphicsMode();
    setColor(63);
    EXPECT_EQ(currentColor(), 15);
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
    EXPECT_EXIT(enterGraphicsMode(), ::testing::ExitedWithCode(1), "");
    // An unknown driver or mode cannot show anything either, whatever the output.
    setenv("FILTER_GRAPHICS", "png", 1);
    initGraph(vga, 7, "");
    EXPECT_FALSE(graphicsAvailable());
    unsetenv("FILTER_GRAPHICS");
}

void presentIntoAMissingFolder() {
    setenv("FILTER_GRAPHICS", "png", 1);
    setenv("FILTER_PNG_DIR", "/nonexistent-folder/pictures", 1);
    initGraph(vga, vgaMode640x480, "");
    enterGraphicsMode();
    present();
    std::exit(0);
}

TEST(GraphicsPngFailure, AFolderThatCannotTakeThePictureEndsLikeAFailedWrite) {
    EXPECT_EXIT(presentIntoAMissingFolder(), ::testing::ExitedWithCode(2), "");  // ENOENT: "Erro no. 2"
}

}  // namespace
}  // namespace graphics
