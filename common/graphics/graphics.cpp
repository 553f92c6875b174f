#include "graphics/graphics.h"

// Placeholder until the framebuffer lands: nothing can show a graph yet.
namespace graphics {
void detectGraph(int& driver, int& mode) { driver = vga; mode = vgaMode640x480; }
void initGraph(int, int, std::string_view) {}
bool graphicsAvailable() { return false; }
void enterGraphicsMode() {}
void leaveGraphicsMode() {}
bool inGraphicsMode() { return false; }
int maxX() { return 639; }
int maxY() { return 479; }
int maxColor() { return 15; }
void setColor(int) {}
int currentColor() { return 15; }
void setLineStyle(LineStyle) {}
void line(int, int, int, int) {}
void rectangle(int, int, int, int) {}
void setTextJustify(HorizontalJustify, VerticalJustify) {}
void outTextXY(int, int, std::string_view) {}
void present() {}
void presentIfDue() {}
}  // namespace graphics
