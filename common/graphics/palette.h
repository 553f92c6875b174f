#pragma once
// The colour tables of the graphics modes: the 16-colour EGA/VGA palette and
// the CGA palettes. A colour number indexes one of these tables.

#include <cstdint>
#include <span>

namespace graphics {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
/// 8 dark grey, 9..14 the light forms of 1..6 (14 yellow), 15 white.
std::span<const Rgb, 16> egaPalette();

/// The four-colour CGA modes 0..3: background black and the three colours of
/// palette `number` (0: light green, light red, yellow).
std::span<const Rgb, 4> cgaPalette(int number);

/// The two-colour CGA mode: black and white.
std::span<const Rgb, 2> cgaMonochromePalette();

}  // namespace graphics
