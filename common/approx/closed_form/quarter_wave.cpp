#include "common/approx/closed_form/quarter_wave.h"

#include <cmath>
#include <numbers>

namespace approx {

QuarterWave::QuarterWave(int n) : n_(n), quadrant_(static_cast<std::size_t>(n) + 1) {
    // Above π/4 the cosine of the complement: its relative error is smaller
    // than the sine's there.
    const Real step = std::numbers::pi_v<Real> / (2 * n_);
    for (long i = 0; i <= n_; ++i) {
        quadrant_[static_cast<std::size_t>(i)] = 2 * i <= n_ ? std::sin(step * i) : std::cos(step * (n_ - i));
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
