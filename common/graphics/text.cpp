/*
 * Turns UTF-8 text into pixels on one line: the decoded character count gives the width, the
 * justification turns the anchor point into a top left corner, and each glyph is then stamped into
 * the framebuffer bit by bit. No state is kept between calls.
 */
#include "common/graphics/text.h"

#include "common/console/utf8.h"
#include "common/graphics/font8x8.h"

namespace graphics {

int textWidth(std::string_view text) { return glyphSize * utf8::length(text); }

void justifiedOrigin(int x, int y, int width, HorizontalJustify horizontal, VerticalJustify vertical,
                     int& left, int& top) {
    switch (horizontal) {
    case HorizontalJustify::left: left = x; break;
    case HorizontalJustify::center: left = x - width / 2; break;
    case HorizontalJustify::right: left = x - width; break;
    }
    switch (vertical) {
    case VerticalJustify::top: top = y; break;
    case VerticalJustify::center: top = y - glyphSize / 2; break;
    case VerticalJustify::bottom: top = y - glyphSize; break;
    }
}

void drawText(Framebuffer& picture, int x, int y, std::string_view text, HorizontalJustify horizontal,
              VerticalJustify vertical, int color) {
    // Decoded first because the placement needs the number of characters, not bytes: "não" is 4
    // bytes but 24 pixels wide.
    const std::u32string characters = utf8::decode(text);
    int left = 0, top = 0;
    justifiedOrigin(x, y, glyphSize * static_cast<int>(characters.size()), horizontal, vertical, left, top);
    for (char32_t character : characters) {
        const Glyph& glyph = glyphFor(character);
        // The highest bit of a row byte is its leftmost pixel, so 0x80 sets column 0 only.
        for (int row = 0; row < glyphSize; ++row)
            for (int column = 0; column < glyphSize; ++column)
                if (glyph[row] & (0x80 >> column)) picture.setPixel(left + column, top + row, color);
        left += glyphSize;
    }
}

}  // namespace graphics
