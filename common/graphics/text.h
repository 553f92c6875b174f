#pragma once
// Text in the 8×8 font on a framebuffer, placed by a justification.

#include "common/graphics/framebuffer.h"
#include "common/graphics/graphics.h"

#include <string>
#include <string_view>

namespace graphics {

/// The characters (Unicode code points) of a UTF-8 text; a byte that does not
/// begin a valid sequence counts as one character of its own (U+FFFD).
std::u32string decodeUtf8(std::string_view text);

/// The width of a text in pixels: 8 per character.
int textWidth(std::string_view text);

/// The top left pixel of a text of the given width placed at (x, y): the point
/// is its left edge, middle or the column just after its right edge, and its
/// top row, middle or the row just below its bottom row.
void justifiedOrigin(int x, int y, int width, HorizontalJustify horizontal, VerticalJustify vertical,
                     int& left, int& top);

/// Draws the set pixels of the glyphs in color; the others stay as they were.
void drawText(Framebuffer& picture, int x, int y, std::string_view text, HorizontalJustify horizontal,
              VerticalJustify vertical, int color);

}  // namespace graphics
