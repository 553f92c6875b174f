/*
 * Rasterizes lines, outlines and filled boxes into one byte buffer. rectangle() goes through
 * line(), which hands bresenham() either the whole segment or a cut one with the pattern phase at
 * the cut. fillRectangle() clamps its bounds and writes through setPixel(). Both paths get the
 * buffer from allocated(), while pixel() and clear() leave an undrawn picture unallocated.
 */
#include "common/graphics/framebuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace graphics {
namespace {

// Lines longer than this are cut to the picture before they are stepped, so a
// far-away end point costs nothing; shorter ones are stepped whole, which keeps
// their pixels and pattern exactly those of the uncut line.
constexpr long long longestSteppedLine = 1 << 14;

// Index 0 tests bit 15 and index 16 wraps back to it. The index must not be negative, or the shift
// count would exceed 15.
bool patternBit(std::uint16_t pattern, long long index) {
    return (pattern >> (15 - index % 16)) & 1;
}

}  // namespace

Framebuffer::Framebuffer(int width, int height) : width_(width), height_(height) {}

// Const but fills the mutable buffer, so even a first read through pixels() writes to the object.
std::vector<std::uint8_t>& Framebuffer::allocated() const {
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    return pixels_;
}

const std::vector<std::uint8_t>& Framebuffer::pixels() const { return allocated(); }

bool operator==(const Framebuffer& a, const Framebuffer& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return false;
    if (a.pixels_.empty() && b.pixels_.empty()) return true;
    return a.pixels() == b.pixels();
}

int Framebuffer::pixel(int x, int y) const {
    if (!contains(x, y) || pixels_.empty()) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Framebuffer::setPixel(int x, int y, int color) {
    if (contains(x, y)) allocated()[static_cast<std::size_t>(y) * width_ + x] = static_cast<std::uint8_t>(color);
}

void Framebuffer::clear() { std::fill(pixels_.begin(), pixels_.end(), 0); }

void Framebuffer::line(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern) {
    // Widened before subtracting: from -2000000000 to 2000000000 the difference, 4000000000, does
    // not fit a 32-bit int.
    long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    if (std::max(std::llabs(dx), std::llabs(dy)) <= longestSteppedLine) {
        bresenham(x1, y1, x2, y2, color, pattern, 0);
        return;
    }
    // Liang–Barsky: the parameter range t in [t0, t1] of the line inside the
    // picture widened by one pixel; the pattern continues from the cut point.
    double t0 = 0, t1 = 1;
    const double p[4] = {-double(dx), double(dx), -double(dy), double(dy)};
    const double q[4] = {x1 + 1.0, width_ - x1 + 0.0, y1 + 1.0, height_ - y1 + 0.0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this pair of edges: the line is either wholly beyond this edge or not
        // limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        double t = q[i] / p[i];
        // A negative p means the line enters across this edge, which raises t0; a positive one
        // means it leaves, which lowers t1.
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    if (t0 > t1) return;
    auto at = [](int from, long long delta, double t) { return std::llround(from + t * double(delta)); };
    long long steps = std::max(std::llabs(dx), std::llabs(dy));
    // Pattern steps skipped by the cut: for x from -2000000000 to 2000000000 the cut starts at x =
    // -1, after 1999999999 steps, so the phase is 15.
    int phase = static_cast<int>(std::llround(t0 * double(steps)) % 16);
    bresenham(at(x1, dx, t0), at(y1, dy, t0), at(x1, dx, t1), at(y1, dy, t1), color, pattern, phase);
}

void Framebuffer::bresenham(long long x1, long long y1, long long x2, long long y2, int color,
                            std::uint16_t pattern, int phase) {
    std::vector<std::uint8_t>& pixels = allocated();
    const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long error = dx - dy;
    for (long long index = phase;; ++index) {
        // The index advances on clipped pixels too, so the pattern stays tied to the line's start.
        if (patternBit(pattern, index) && x1 >= 0 && y1 >= 0 && x1 < width_ && y1 < height_)
            pixels[static_cast<std::size_t>(y1) * width_ + x1] = static_cast<std::uint8_t>(color);
        if (x1 == x2 && y1 == y2) break;
        // Both tests use the error from before either update, so one pass can step diagonally.
        const long long doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            x1 += sx;
        }
        if (doubled < dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void Framebuffer::rectangle(int left, int top, int right, int bottom, int color, std::uint16_t pattern) {
    line(left, top, right, top, color, pattern);
    line(right, top, right, bottom, color, pattern);
    line(right, bottom, left, bottom, color, pattern);
    line(left, bottom, left, top, color, pattern);
}

// Corners given in reverse order fill nothing.
void Framebuffer::fillRectangle(int left, int top, int right, int bottom, int color) {
    const int x0 = std::max(left, 0), x1 = std::min(right, width_ - 1);
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y)
        for (int x = x0; x <= x1; ++x) setPixel(x, y, color);
}

}  // namespace graphics
