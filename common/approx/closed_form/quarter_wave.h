#pragma once
// The sines of the multiples of π/(2n) to the last bit: the multiple is reduced
// to the first quadrant in integers, so that a value near a zero of the sine
// (cos((2m + 1)·π/2 − ε)) keeps its relative precision.

#include "common/numeric/real.h"

#include <vector>

namespace approx {

class QuarterWave {
public:
    explicit QuarterWave(int n);

    /// sin(r·π/(2n)), any integer r.
    Real sine(long r) const;
    /// cos(r·π/(2n)).
    Real cosine(long r) const { return sine(r + n_); }

private:
    long n_;
    std::vector<Real> quadrant_;  ///< sin(i·π/(2n)), i = 0 … n
};

}  // namespace approx
