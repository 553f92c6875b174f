#pragma once
// Showing a framebuffer in the terminal through libchafa: as a sixel, kitty or
// iTerm2 image, or as coloured braille and block symbols.
//
// Escape sequences written (besides chafa's own image and colour output):
//   CSI ?1049h / CSI ?1049l   enter / leave the alternate screen
//   CSI ?25l / CSI ?25h       hide / show the cursor while a picture is shown
//   CSI 2J, CSI row;col H     clear (on entering, after a resize), place each row
//   ESC _Ga=d,q=2 ESC \       kitty: delete the previous images before a new one
//   ESC _Ga=T,f=100,... ESC \ kitty: the picture as PNG, in chunks of 4096
//   OSC 1337;File=... BEL      iTerm2: the picture as PNG
// Sixels and symbols come from chafa. Kitty and iTerm2 images are sent as PNG
// at the mode's resolution and scaled by the terminal: chafa sends these two
// uncompressed, some 1.5 MB a picture.
// The picture keeps the 4:3 shape of the monitors of those modes, centred on
// the screen; the last row stays free for pixel images so that the terminal
// never scrolls after one.

#include "common/graphics/framebuffer.h"
#include "common/graphics/output_choice.h"
#include "common/graphics/palette.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace graphics {

struct TerminalGeometry {
    int columns = 80;
    int rows = 25;
    int cellWidth = 0;   ///< pixels of one character cell; 0 when the terminal does not say
    int cellHeight = 0;
};

/// The cells the picture occupies, 0-based.
struct PictureArea {
    int left = 0, top = 0, columns = 0, rows = 0;
    friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

/// The largest 4:3 area of the terminal, centred.
PictureArea fitPicture(const TerminalGeometry& terminal, bool pixelImage);

/// The size of the terminal on standard output.
TerminalGeometry queryTerminalGeometry();

/// The picture in RGBA at another size. Each target pixel takes the highest
/// colour number found in the source pixels it covers, so one-pixel lines and
/// text stay visible when the picture is made smaller.
std::vector<std::uint8_t> resampleRgba(const Framebuffer& picture, std::span<const Rgb> palette, int width,
                                       int height);

std::string enterPictureScreen();   ///< alternate screen, cleared, cursor hidden
std::string leavePictureScreen();   ///< back to the normal screen, cleared, cursor shown

class TerminalPresenter {
public:
    TerminalPresenter();
    ~TerminalPresenter();
    TerminalPresenter(const TerminalPresenter&) = delete;
    TerminalPresenter& operator=(const TerminalPresenter&) = delete;

    /// The bytes that draw the picture over the whole screen.
    std::string render(const Framebuffer& picture, std::span<const Rgb> palette, TerminalPicture kind,
                       const TerminalGeometry& terminal);

private:
    struct Chafa;
    std::unique_ptr<Chafa> chafa_;
};

}  // namespace graphics
