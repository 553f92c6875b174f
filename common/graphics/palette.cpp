#include "common/graphics/palette.h"

#include <array>

namespace graphics {
namespace {

// The EGA levels: 0, 1/3 and 2/3 of full scale for the dim colours; the light
// ones add 1/3 to each channel. Brown is dark yellow with its green halved.
constexpr std::array<Rgb, 16> ega = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

// Indexes into the EGA table for the three foreground colours of each CGA palette.
constexpr std::array<std::array<int, 3>, 4> cgaForegrounds = {{
    {10, 12, 14},  // light green, light red, yellow
    {11, 13, 15},  // light cyan, light magenta, white
    {2, 4, 6},     // green, red, brown
    {3, 5, 7},     // cyan, magenta, light grey
}};

constexpr std::array<std::array<Rgb, 4>, 4> makeCgaPalettes() {
    std::array<std::array<Rgb, 4>, 4> palettes{};
    for (int p = 0; p < 4; ++p) {
        palettes[p][0] = ega[0];
        for (int c = 0; c < 3; ++c) palettes[p][c + 1] = ega[cgaForegrounds[p][c]];
    }
    return palettes;
}

constexpr auto cga = makeCgaPalettes();
constexpr std::array<Rgb, 2> monochrome = {{ega[0], ega[15]}};

}  // namespace

std::span<const Rgb, 16> egaPalette() { return ega; }

std::span<const Rgb, 4> cgaPalette(int number) { return cga[static_cast<unsigned>(number) % 4]; }

std::span<const Rgb, 2> cgaMonochromePalette() { return monochrome; }

}  // namespace graphics
