#pragma once
// An indexed-colour picture: one byte per pixel, (0, 0) top left, y downwards.
// Everything drawn is clipped to the picture. Its pixels are allocated when
// first drawn or read (every program makes its picture at start-up, most
// runs never draw: zeroing 300 KB was a fifth of a batch run's start-up);
// until then every pixel is 0.

#include <cstdint>
#include <vector>

namespace graphics {

/// Line patterns, bit 15 first, repeated every 16 pixels from a line's start.
inline constexpr std::uint16_t solidPattern = 0xFFFF;
inline constexpr std::uint16_t dottedPattern = 0xCCCC;  ///< two pixels on, two off

class Framebuffer {
public:
    Framebuffer() = default;
    Framebuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The colour at (x, y); 0 outside the picture.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int color);
    void clear();
    /// Every pixel, row by row (allocated here if nothing was drawn yet).
    const std::vector<std::uint8_t>& pixels() const;

    /// A line of one pixel width from (x1, y1) to (x2, y2), both ends included,
    /// the pixels where the pattern has a 1 bit set to color.
    void line(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern);
    /// The four sides, each a line that starts its own pattern.
    void rectangle(int left, int top, int right, int bottom, int color, std::uint16_t pattern);
    /// Every pixel from (left, top) to (right, bottom), both corners included, set to color.
    void fillRectangle(int left, int top, int right, int bottom, int color);

    /// The same size and the same pixels (one not yet allocated reads as 0s).
    friend bool operator==(const Framebuffer& a, const Framebuffer& b);

private:
    void bresenham(long long x1, long long y1, long long x2, long long y2, int color,
                   std::uint16_t pattern, int phase);

    /// The pixels, allocated (all 0) on first use.
    std::vector<std::uint8_t>& allocated() const;

    int width_ = 0;
    int height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;  ///< empty until first drawn or read
};

}  // namespace graphics
