#pragma once
// The graphics layer: an indexed-colour framebuffer with the few drawing
// operations the programs use, shown in the terminal (libchafa) and saved as
// PNG (libpng). Coordinates are pixels, (0, 0) top left, y downwards.
//
// Settings: FILTER_GRAPHICS=auto|sixels|kitty|iterm|symbols|png,
// FILTER_PNG_DIR=folder for numbered PNG copies (0001.png, ...),
// FILTER_DRIVER=cga|vga forces the detected driver.

#include <string>
#include <string_view>

namespace graphics {

class Framebuffer;

/// Driver numbers as the programs name them.
enum Driver : int { detect = 0, cga = 1, vga = 9 };

/// Mode numbers: CGA 0 = 320×200 four colours, CGA 4 = 640×200 two colours,
/// VGA 2 = 640×480 sixteen colours.
inline constexpr int cgaMode320x200 = 0;
inline constexpr int cgaMode640x200 = 4;
inline constexpr int vgaMode640x480 = 2;

/// Detect: the driver a run would use (FILTER_DRIVER may force cga), and its best
/// mode (VGA 2 by default). The caller may then choose another mode.
void detectGraph(int& driver, int& mode);
/// Opens the layer with a driver and mode; driverPath (TPBGI) is only recorded.
/// Not tested by the callers: a failure shows when graphics mode is entered.
/// Installs the console's picture hooks, so that the picture follows the
/// console: shown when a key is awaited, fitted after a resize, sent anew after
/// a resume, left by textMode80 and so by every end with a message.
void initGraph(int driver, int mode, std::string_view driverPath);
/// Whether anything can show a graph (a terminal, or a PNG folder / png output).
bool graphicsAvailable();
/// FILTER_PNG_DIR names a folder that initGraph creates when it is missing; one
/// that can be neither created nor written is left out, and this writes the
/// line that says so ("[*] Pasta das figuras NAME: REASON (FILTER_PNG_DIR
/// ignorada)"); nothing when the folder is usable. For the start-up, after the banner.
void reportPngFolderProblem();

/// Enters graphics mode (alternate screen) and clears the picture. When nothing
/// can show a graph, ends the program with termination code 1. keys tells what
/// the keys of the graph to be drawn do ("[Esc] retorna; ..."): where the
/// picture only goes to PNG files (nothing on the terminal), each PNG written
/// is told on the text screen in one line, "[-] Gráfico salvo: FILE; " and
/// the keys (FILE as "0001.png" in the current folder, as "folder/0001.png"
/// in FILTER_PNG_DIR, and with the current folder's full path where
/// FILTER_PNG_DIR could not be used).
void enterGraphicsMode(std::string_view keys = {});
/// Leaves graphics mode: off the alternate screen, the visible screen cleared.
void leaveGraphicsMode();
bool inGraphicsMode();

int maxX();
int maxY();
int maxColor();

void setColor(int color);      ///< wraps above maxColor as the hardware did (63 → 15)
int currentColor();
enum class LineStyle { solid, dotted };
void setLineStyle(LineStyle style);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
/// The rectangle with its inside, in the current colour (a background for text).
void fillRectangle(int left, int top, int right, int bottom);

enum class HorizontalJustify { left, center, right };
enum class VerticalJustify { bottom, center, top };
void setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
/// Text in the 8×8 font at a pixel position (by default its top left corner).
void outTextXY(int x, int y, std::string_view text);

/// The colour of a pixel of the picture (0 outside it).
int getPixel(int x, int y);
/// The picture itself, for tests and tools that look at what was drawn.
const Framebuffer& currentPicture();

/// Shows the picture now (terminal and/or PNG). Called through the console's
/// hook whenever a key is awaited in graphics mode; during a long drawing call
/// presentIfDue(), which presents at most every 100 ms.
/// A picture is shown (and saved) once: present() after no new drawing does nothing.
/// presentIfDue() refreshes only the terminal; the PNG files hold the pictures
/// shown while a key was awaited, so their number does not depend on timing.
/// A PNG that cannot be written stops the PNG copies for the run; its "[*] Erro
/// ao gravar" line comes once text mode is back.
void present();
void presentIfDue();
/// Shows the picture again on a terminal that lost it (the program was
/// suspended and the shell used the screen): picture screen, hidden cursor and
/// picture are sent anew. No PNG is written for it.
void presentAgain();

}  // namespace graphics
