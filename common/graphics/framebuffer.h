#pragma once
// An indexed-colour picture: one byte per pixel, (0, 0) top left, y downwards.
// Everything drawn is clipped to the picture.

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
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// A line of one pixel width from (x1, y1) to (x2, y2), both ends included,
    /// the pixels where the pattern has a 1 bit set to color.
    void line(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern);
    /// The four sides, each a line that starts its own pattern.
    void rectangle(int left, int top, int right, int bottom, int color, std::uint16_t pattern);
    /// Every pixel from (left, top) to (right, bottom), both corners included, set to color.
    void fillRectangle(int left, int top, int right, int bottom, int color);

    friend bool operator==(const Framebuffer&, const Framebuffer&) = default;

private:
    void bresenham(long long x1, long long y1, long long x2, long long y2, int color,
                   std::uint16_t pattern, int phase);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace graphics
