#pragma once
// The 8×8 bitmap font of the graphics layer (printable ASCII).

#include <array>
#include <cstdint>

namespace graphics {

inline constexpr char32_t firstPrintable = 32;
inline constexpr char32_t lastPrintable = 126;
inline constexpr int glyphSize = 8;

/// Eight rows, top first; bit 7 of a row is its leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

/// The glyph of a character; characters outside printable ASCII (and control
/// characters) show as a hollow box.
const Glyph& glyphFor(char32_t character);

}  // namespace graphics
