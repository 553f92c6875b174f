/*
 * Checks the mode table, the palettes, the colour wrapping and the driver detection directly,
 * without opening any graphics. The functions keep no state, so the tests need no set-up and no
 * order.
 */
#include "common/graphics/modes.h"

#include "common/graphics/graphics.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

TEST(Modes, SizesAndColoursOfTheModesTheProgramsOpen) {
    // maxColor is one less than the palette size, so it also checks that the right palette was
    // attached.
    struct Case { int driver, mode, width, height, maxColor; };
    for (const Case& c : {Case{cga, cgaMode640x200, 640, 200, 1}, Case{cga, cgaMode320x200, 320, 200, 3},
                          Case{vga, vgaMode640x480, 640, 480, 15}, Case{vga, 0, 640, 200, 15}}) {
        const auto mode = findMode(c.driver, c.mode);
        ASSERT_TRUE(mode) << c.driver << "/" << c.mode;
        EXPECT_EQ(mode->width, c.width);
        EXPECT_EQ(mode->height, c.height);
        EXPECT_EQ(mode->maxColor(), c.maxColor);
    }
    // The first numbers past the ends, as CGA modes stop at 4 and VGA modes at 2, and then an
    // unknown driver.
    EXPECT_FALSE(findMode(cga, 5));
    EXPECT_FALSE(findMode(vga, 3));
    EXPECT_FALSE(findMode(7, 0));
}

TEST(Modes, ColourNumbersWrapAsOnTheHardware) {
    EXPECT_EQ(wrapColor(63, 15), 15);
    EXPECT_EQ(wrapColor(62, 15), 14);
    EXPECT_EQ(wrapColor(7, 15), 7);
    EXPECT_EQ(wrapColor(7, 3), 3);
    // Two colours keep one bit, so 2 wraps to black.
    EXPECT_EQ(wrapColor(2, 1), 0);
}

TEST(Modes, PalettesHoldTheClassicColours) {
    const auto ega = egaPalette();
    EXPECT_EQ(ega[14], (Rgb{255, 255, 85}));   // yellow
    EXPECT_EQ(ega[6], (Rgb{170, 85, 0}));      // brown
    EXPECT_EQ(ega[7], (Rgb{170, 170, 170}));   // light grey
    // The last colour tells the palettes apart: yellow in palette 0, white in palette 1.
    EXPECT_EQ(cgaPalette(0)[3], ega[14]);
    EXPECT_EQ(cgaPalette(1)[3], ega[15]);
    EXPECT_EQ(cgaMonochromePalette()[1], ega[15]);
}

TEST(Modes, DetectionGivesVgaUnlessCgaIsForced) {
    // No driver or mode is -1, so a value left unwritten would show.
    int driver = -1, mode = -1;
    detectDriver("", driver, mode);
    EXPECT_EQ(driver, vga);
    EXPECT_EQ(mode, vgaMode640x480);
    detectDriver("cga", driver, mode);
    EXPECT_EQ(driver, cga);
    EXPECT_EQ(mode, cgaMode640x200);
    // The variables hold CGA values at this point, so VGA must really be written.
    detectDriver("vga", driver, mode);
    EXPECT_EQ(driver, vga);
}

}  // namespace
}  // namespace graphics
