#include "common/numeric/precise_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace numeric {
namespace {

using Backend = PreciseReal::backend_type;

PreciseReal libraryRoot(const PreciseReal& x) {
    PreciseReal root;
    boost::multiprecision::backends::eval_sqrt<100, boost::multiprecision::backends::digit_base_10, void, int, 0, 0>(
        root.backend(), x.backend());
    return root;
}

bool sameBits(const PreciseReal& a, const PreciseReal& b) {
    using boost::multiprecision::isnan;
    if (isnan(a) || isnan(b)) return isnan(a) && isnan(b);
    return a.backend().exponent() == b.backend().exponent() && a.backend().sign() == b.backend().sign() &&
           a.backend().bits().compare(b.backend().bits()) == 0;
}

// The fast root gives the library's bits: full random mantissas over a wide
// range of exponents (odd and even), exact squares and their neighbours (where
// the integer root and its remainder decide the rounding), powers of two, the
// extremes of a mantissa, and the special values the library handles itself.
TEST(PreciseRealSquareRoot, GivesTheLibrarysBits) {
    using boost::multiprecision::ldexp;
    using boost::multiprecision::sqrt;
    std::vector<PreciseReal> cases{PreciseReal(0), PreciseReal(-0.0), PreciseReal(1), PreciseReal(2),
                                   PreciseReal(-4), std::numeric_limits<PreciseReal>::infinity(),
                                   std::numeric_limits<PreciseReal>::quiet_NaN(),
                                   std::numeric_limits<PreciseReal>::max(), std::numeric_limits<PreciseReal>::min(),
                                   1 - std::numeric_limits<PreciseReal>::epsilon()};
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> exponent(-400, 400);
    for (int i = 0; i < 3000; ++i) {
        PreciseReal m = 0;
        for (int limb = 0; limb < 6; ++limb) m = ldexp(m + PreciseReal(random() >> 11), -53);
        const PreciseReal x = ldexp(m + 1, exponent(random));
        cases.push_back(x);
        // An exact square and the values a unit away from it.
        const PreciseReal r = ldexp(PreciseReal(random() >> 10), exponent(random) / 2);
        const PreciseReal square = r * r;
        cases.push_back(square);
        cases.push_back(boost::multiprecision::nextafter(square, PreciseReal(0)));
        cases.push_back(boost::multiprecision::nextafter(square, 2 * square));
    }
    for (int e = -10; e <= 10; ++e) cases.push_back(ldexp(PreciseReal(1), e));
    for (const PreciseReal& x : cases) {
        const PreciseReal mine = sqrt(x), library = libraryRoot(x);
        EXPECT_TRUE(sameBits(mine, library)) << x.str(110) << ": " << mine.str(110) << " against " << library.str(110);
    }
}

}  // namespace
}  // namespace numeric
