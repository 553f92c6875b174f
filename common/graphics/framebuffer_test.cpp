#include "common/graphics/framebuffer.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

// Counts pixels that differ from 0, so tests must draw in a nonzero colour; a pixel drawn twice
// counts once.
int litPixels(const Framebuffer& picture) {
    int count = 0;
    for (auto p : picture.pixels()) count += p != 0;
    return count;
}

// A picture nothing was drawn on holds no pixels yet: it reads and compares
// as the all-0 picture of its size, and its pixels come whole when asked for.
TEST(Framebuffer, NeverDrawnIsAllZero) {
    const Framebuffer blank(8, 5);
    Framebuffer drawnThenCleared(8, 5);
    drawnThenCleared.setPixel(3, 2, 9);
    EXPECT_FALSE(blank == drawnThenCleared);
    drawnThenCleared.clear();
    EXPECT_TRUE(blank == drawnThenCleared);
    EXPECT_TRUE(drawnThenCleared == blank);
    EXPECT_FALSE(blank == Framebuffer(5, 8));
    EXPECT_EQ(blank.pixel(3, 2), 0);
    ASSERT_EQ(blank.pixels().size(), 40u);
    EXPECT_EQ(litPixels(blank), 0);
}

TEST(FramebufferLine, IncludesBothEndsInEveryDirection) {
    // A line lights one pixel per step along its longer axis, plus one: (3, 15) to (1, 2) spans 2
    // by 13 and gives 14.
    struct Case { int x1, y1, x2, y2, expectedPixels; };
    for (const Case& c : {Case{2, 3, 12, 3, 11}, Case{12, 3, 2, 3, 11}, Case{5, 1, 5, 9, 9}, Case{0, 0, 9, 9, 10},
                          Case{9, 0, 0, 4, 10}, Case{3, 15, 1, 2, 14}, Case{4, 4, 4, 4, 1}}) {
        Framebuffer picture(20, 20);
        picture.line(c.x1, c.y1, c.x2, c.y2, 7, solidPattern);
        EXPECT_EQ(picture.pixel(c.x1, c.y1), 7) << c.x1 << "," << c.y1;
        EXPECT_EQ(picture.pixel(c.x2, c.y2), 7) << c.x2 << "," << c.y2;
        EXPECT_EQ(litPixels(picture), c.expectedPixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(FramebufferLine, DottedPatternIsTwoOnTwoOffFromTheStart) {
    Framebuffer picture(40, 3);
    picture.line(3, 1, 30, 1, 5, dottedPattern);
    for (int x = 3; x <= 30; ++x) EXPECT_EQ(picture.pixel(x, 1), (x - 3) % 4 < 2 ? 5 : 0) << "x = " << x;
    // Drawn the other way, the pattern starts at the other end.
    Framebuffer reversed(40, 3);
    // Over these 28 pixels the two directions light opposite pixels: x = 3 is on in the first
    // picture and off here, so a pattern started at the wrong end fails at every x.
    reversed.line(30, 1, 3, 1, 5, dottedPattern);
    for (int x = 3; x <= 30; ++x) EXPECT_EQ(reversed.pixel(x, 1), (30 - x) % 4 < 2 ? 5 : 0) << "x = " << x;
}

TEST(FramebufferLine, IsClippedToThePicture) {
    Framebuffer picture(64, 8);
    // Only 75 steps long, so it is stepped whole and its outside pixels are skipped one by one.
    picture.line(-5, 2, 70, 2, 1, solidPattern);
    picture.line(-2000000000, 5, 2000000000, 5, 2, solidPattern);  // cut before stepping
    picture.line(100, -100, 200, 50, 3, solidPattern);              // wholly outside
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(picture.pixel(x, 2), 1);
        EXPECT_EQ(picture.pixel(x, 5), 2);
    }
    // Two full rows of 64, so the third line added nothing.
    EXPECT_EQ(litPixels(picture), 128);
    EXPECT_EQ(picture.pixel(-1, 2), 0);
    EXPECT_EQ(picture.pixel(64, 2), 0);
}

TEST(FramebufferRectangle, DrawsFourSidesEachStartingThePattern) {
    Framebuffer picture(20, 20);
    picture.rectangle(2, 3, 10, 8, 4, solidPattern);
    for (int x = 2; x <= 10; ++x) EXPECT_TRUE(picture.pixel(x, 3) == 4 && picture.pixel(x, 8) == 4) << x;
    for (int y = 3; y <= 8; ++y) EXPECT_TRUE(picture.pixel(2, y) == 4 && picture.pixel(10, y) == 4) << y;
    // Two rows of 9, plus two columns of 6 less the corners already counted in the rows.
    EXPECT_EQ(litPixels(picture), 2 * 9 + 2 * 4);

    Framebuffer dotted(20, 20);
    dotted.rectangle(0, 0, 9, 9, 4, dottedPattern);
    // Top left to right, right top to bottom, bottom right to left, left bottom to top.
    EXPECT_EQ(dotted.pixel(2, 0), 0);
    // Lit only because the right side restarts the pattern at (9, 0); carried on from the top
    // side, this pixel would be the eleventh and off.
    EXPECT_EQ(dotted.pixel(9, 1), 4);
    EXPECT_EQ(dotted.pixel(9, 2), 0);
    EXPECT_EQ(dotted.pixel(8, 9), 4);
    EXPECT_EQ(dotted.pixel(7, 9), 0);
    EXPECT_EQ(dotted.pixel(0, 8), 4);
    EXPECT_EQ(dotted.pixel(0, 7), 0);
}

TEST(FramebufferFilledRectangle, CoversBothCornersAndIsClipped) {
    Framebuffer picture(20, 10);
    picture.fillRectangle(15, 6, 30, 40, 5);  // reaches past the right and bottom edges
    // Columns 15 to 19 and rows 6 to 9 remain after clipping.
    EXPECT_EQ(litPixels(picture), 5 * 4);
    EXPECT_EQ(picture.pixel(15, 6), 5);
    EXPECT_EQ(picture.pixel(19, 9), 5);
    EXPECT_EQ(picture.pixel(14, 6), 0);
    picture.fillRectangle(-5, -5, 1, 0, 3);
    // Only (0, 0) and (1, 0) of the second rectangle lie inside the picture.
    EXPECT_EQ(litPixels(picture), 5 * 4 + 2);
}

}  // namespace
}  // namespace graphics
