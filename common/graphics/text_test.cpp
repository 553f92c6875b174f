/*
 * Checks the font and the text functions from the glyph table upwards: distinct glyphs, widths
 * counted in characters, placement, and finally the pixels drawn. Expected pixels are taken from
 * the glyph table or from a second drawing, so redesigning a glyph seldom means editing numbers
 * here.
 */
#include "common/graphics/text.h"

#include "common/graphics/font8x8.h"

#include <gtest/gtest.h>

#include <set>

namespace graphics {
namespace {

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
    std::set<Glyph> seen;
    for (char32_t c = firstPrintable; c <= lastPrintable; ++c) {
        const Glyph& glyph = glyphFor(c);
        if (c != ' ') {
            EXPECT_NE(glyph, Glyph{}) << "character " << char(c) << " is blank";
        }
        // The insertion fails when an equal glyph is already in the set.
        EXPECT_TRUE(seen.insert(glyph).second) << "character " << char(c) << " looks like another";
    }
    EXPECT_EQ(glyphFor(U'ä'), glyphFor(U'\x7F')) << "beyond ASCII: the missing-character box";
    EXPECT_NE(glyphFor(U'ä'), Glyph{});
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(textWidth("näo"), 24);
    // The literal is split because a following b would be read as another hex digit of the escape.
    EXPECT_EQ(textWidth("a\xFF" "b"), 24);  // a stray byte is a character of its own
    EXPECT_EQ(textWidth("\xC3"), 8);        // cut short
}

TEST(Text, AByteOutsideAValidSequenceShowsAsTheMissingCharacterBox) {
    Framebuffer stray(40, 8);
    Framebuffer boxes(40, 8);
    drawText(stray, 0, 0, "a\xFF" "b\xC3", HorizontalJustify::left, VerticalJustify::top, 1);
    drawText(boxes, 0, 0, "a\x7F" "b\x7F", HorizontalJustify::left, VerticalJustify::top, 1);
    EXPECT_EQ(stray, boxes);
    // Without this, two blank pictures would also pass the comparison above.
    EXPECT_NE(stray, Framebuffer(40, 8));
}

TEST(Text, JustificationPlacesTheTextBox) {
    struct Case { HorizontalJustify h; VerticalJustify v; int left, top; };
    // A text 40 pixels wide at (100, 50).
    for (const Case& c : {Case{HorizontalJustify::left, VerticalJustify::top, 100, 50},
                          Case{HorizontalJustify::center, VerticalJustify::center, 80, 46},
                          Case{HorizontalJustify::right, VerticalJustify::bottom, 60, 42},
                          Case{HorizontalJustify::right, VerticalJustify::top, 60, 50}}) {
        // No case expects -1, so an output left unset fails.
        int left = -1, top = -1;
        justifiedOrigin(100, 50, 40, c.h, c.v, left, top);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
    }
}

TEST(Text, DrawsTheGlyphPixelsOnlyAndClipsAtTheEdge) {
    Framebuffer picture(20, 12);
    // This lies in the cell of the A at row 1, column 7 (4 + 7, 2 + 1), where the glyph has to be
    // clear.
    picture.setPixel(11, 3, 9);
    drawText(picture, 4, 2, "A", HorizontalJustify::left, VerticalJustify::top, 14);
    const Glyph& a = glyphFor('A');
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            if (!(row == 1 && column == 7)) {
                EXPECT_EQ(picture.pixel(4 + column, 2 + row), (a[row] & (0x80 >> column)) ? 14 : 0);
            }
    EXPECT_EQ(picture.pixel(11, 3), 9) << "background pixels are left alone";

    Framebuffer edge(20, 12);
    // The text is 16 wide, so it starts at (20 - 8, 12 - 4) = (12, 8): the upper half of the first
    // W fits, the second starts past the right edge.
    drawText(edge, 20, 12, "WW", HorizontalJustify::center, VerticalJustify::center, 1);  // half outside
    EXPECT_EQ(edge.pixel(12, 8), glyphFor('W')[0] & 0x80 ? 1 : 0);
}

}  // namespace
}  // namespace graphics
