/*
 * Maps a driver and mode number to a size and palette, chooses the driver and mode to open, and
 * folds colour numbers into a mode's range.
 */
#include "common/graphics/modes.h"

#include "common/graphics/graphics.h"

namespace graphics {

std::optional<ModeInfo> findMode(int driver, int mode) {
    if (driver == cga) {
        if (mode >= 0 && mode <= 3) return ModeInfo{320, 200, cgaPalette(mode)};
        if (mode == cgaMode640x200) return ModeInfo{640, 200, cgaMonochromePalette()};
    } else if (driver == vga) {
        // Indexed by the mode number, so the range check must come before the access; mode 1 gives
        // 350 lines.
        constexpr int heights[] = {200, 350, 480};
        if (mode >= 0 && mode <= vgaMode640x480) return ModeInfo{640, heights[mode], egaPalette()};
    }
    return std::nullopt;
}

void detectDriver(std::string_view forcedDriver, int& driver, int& mode) {
    if (forcedDriver == "cga") {
        driver = cga;
        mode = cgaMode640x200;
    } else {
        driver = vga;
        mode = vgaMode640x480;
    }
}

// The mask works because maxColor is a power of two minus one, all low bits set: 2 & 1 = 0.
int wrapColor(int color, int maxColor) { return color & maxColor; }

}  // namespace graphics
