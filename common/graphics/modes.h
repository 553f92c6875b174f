#pragma once
// The graphics modes the layer offers, by driver and mode number, and the
// driver detection of tabelor.

#include "common/graphics/palette.h"

#include <optional>
#include <span>
#include <string_view>

namespace graphics {

struct ModeInfo {
    int width = 0;
    int height = 0;
    std::span<const Rgb> palette;  ///< one entry per colour number; its size is a power of two
    int maxColor() const { return static_cast<int>(palette.size()) - 1; }
};

/// The mode of a driver, or nothing for an unknown driver or mode.
/// CGA (driver 1): modes 0..3 are 320×200 in four colours (palettes 0..3),
/// mode 4 is 640×200 in two colours. VGA (driver 9): mode 0 640×200, mode 1
/// 640×350, mode 2 640×480, all in sixteen colours.
std::optional<ModeInfo> findMode(int driver, int mode);

/// The driver detection: VGA in mode 2, unless the setting forces one
/// ("cga": CGA in its two-colour mode 4; "vga": VGA). Other texts are ignored.
void detectDriver(std::string_view forcedDriver, int& driver, int& mode);

/// A colour number wrapped into a mode's range, as the hardware kept only the
/// low bits: 63 → 15 and 62 → 14 in sixteen colours, 7 → 3 in four.
int wrapColor(int color, int maxColor);

}  // namespace graphics
