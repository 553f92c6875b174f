#include "common/approx/closed_form/quarter_wave.h"

#include <cmath>
#include <numbers>

namespace approx {

QuarterWave::QuarterWave(int n) : n_(n), quadrant_(static_cast<std::size_t>(n) + 1) {
    // Above π/4 the cosine of the complementary angle: its relative error is
    // smaller than the sine's there. One sincos gives both ends.
    const Real step = std::numbers::pi_v<Real> / (2 * n_);
    for (long i = 0; 2 * i <= n_; ++i) {
        Real sine, cosine;
        sincosl(step * i, &sine, &cosine);
        quadrant_[static_cast<std::size_t>(i)] = sine;
        quadrant_[static_cast<std::size_t>(n_ - i)] = cosine;
    }
}

Real QuarterWave::sine(long r) const {
    const long period = 4 * n_;
    long i = r % period;
    if (i < 0) i += period;
    Real sign = 1;
    if (i >= 2 * n_) {
        i -= 2 * n_;
        sign = -1;
    }
    if (i > n_) i = 2 * n_ - i;
    return sign * quadrant_[static_cast<std::size_t>(i)];
}

}  // namespace approx
