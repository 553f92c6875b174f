#pragma once
// Text in the 8×8 font on a framebuffer, placed by a justification.

#include "common/graphics/framebuffer.h"
#include "common/graphics/graphics.h"

#include <string>
#include <string_view>

namespace graphics {

/// The width of a text in pixels: 8 per character, as the console kit's UTF-8
/// decoder counts them (a byte outside a valid sequence is one character).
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
