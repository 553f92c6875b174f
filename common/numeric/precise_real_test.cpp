#include "common/numeric/precise_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace numeric {
namespace {

using Backend = PreciseReal::backend_type;

namespace backends = boost::multiprecision::backends;
using BinaryOperation = void (*)(Backend&, const Backend&, const Backend&);

/// The library's own operations on the wide real, which the fast ones must match bit for bit.
const BinaryOperation libraryProduct = &backends::eval_multiply<100, backends::digit_base_10, void, int, 0, 0>;
const BinaryOperation libraryQuotient = &backends::eval_divide<100, backends::digit_base_10, void, int, 0, 0>;

PreciseReal byLibrary(BinaryOperation operation, const PreciseReal& a, const PreciseReal& b) {
    PreciseReal r;
    operation(r.backend(), a.backend(), b.backend());
    return r;
}

PreciseReal libraryRoot(const PreciseReal& x) {
    PreciseReal root;
    backends::eval_sqrt<100, backends::digit_base_10, void, int, 0, 0>(root.backend(), x.backend());
    return root;
}

bool sameBits(const PreciseReal& a, const PreciseReal& b) {
    using boost::multiprecision::isnan;
    if (isnan(a) || isnan(b)) return isnan(a) && isnan(b);
    return a.backend().exponent() == b.backend().exponent() && a.backend().sign() == b.backend().sign() &&
           a.backend().bits().compare(b.backend().bits()) == 0;
}

/// A full random mantissa in [1, 2) times 2^e.
PreciseReal randomReal(std::mt19937_64& random, int e) {
    using boost::multiprecision::ldexp;
    PreciseReal m = 0;
    for (int limb = 0; limb < 7; ++limb) m = ldexp(m + PreciseReal(random() >> 11), -53);  // 371 bits: every bit of the mantissa
    return ldexp(m + 1, e);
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
        cases.push_back(randomReal(random, exponent(random)));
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

// The fast quotient gives the library's bits: random mantissas of both signs
// over a wide range of exponents, quotients that are exact (products divided
// by a factor), ties and near-ties of the rounding (a short mantissa over a
// power of two's neighbours), divisors whose mantissas are all ones or a lone
// leading one, the extremes of the exponent, and the special values.
TEST(PreciseRealQuotient, GivesTheLibrarysBits) {
    using boost::multiprecision::ldexp;
    using boost::multiprecision::nextafter;
    const PreciseReal inf = std::numeric_limits<PreciseReal>::infinity(), nan = std::numeric_limits<PreciseReal>::quiet_NaN();
    const PreciseReal big = std::numeric_limits<PreciseReal>::max(), small = std::numeric_limits<PreciseReal>::min();
    std::vector<std::pair<PreciseReal, PreciseReal>> cases{
        {1, 3}, {-1, 3}, {2, 1}, {1, 1}, {0, 5}, {5, 0}, {0, 0}, {inf, 2}, {2, inf}, {nan, 1}, {1, nan}, {big, small},
        {small, big}, {big, PreciseReal(0.5)}, {small, PreciseReal(2)}, {1, 1 - std::numeric_limits<PreciseReal>::epsilon()},
        {1, nextafter(PreciseReal(1), PreciseReal(2))}, {nextafter(PreciseReal(2), PreciseReal(0)), 1}};
    std::mt19937_64 random(13);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 3000; ++i) {
        const PreciseReal u = randomReal(random, exponent(random)) * (random() % 2 ? 1 : -1);
        const PreciseReal v = randomReal(random, exponent(random)) * (random() % 2 ? 1 : -1);
        cases.emplace_back(u, v);
        cases.emplace_back(u * v, v);
        const PreciseReal shortMantissa = PreciseReal(random() >> 40) + 1;
        cases.emplace_back(shortMantissa, nextafter(ldexp(PreciseReal(1), i % 40), PreciseReal(0)));
        cases.emplace_back(shortMantissa, nextafter(ldexp(PreciseReal(1), i % 40), inf));
        cases.emplace_back(u, ldexp(PreciseReal(1), i % 80 - 40));
    }
    for (const auto& [u, v] : cases) {
        const PreciseReal mine = u / v, library = byLibrary(libraryQuotient, u, v);
        EXPECT_TRUE(sameBits(mine, library)) << u.str(110) << " / " << v.str(110) << ": " << mine.str(110)
                                             << " against " << library.str(110);
    }
}

// The fast product gives the library's bits: random mantissas of both signs,
// products that are exact, that tie (two short odd mantissas whose product
// has a few bits too many), that round up into the next power of two, or
// that overflow and underflow the exponent, products with
// powers of two, and the special values.
TEST(PreciseRealProduct, GivesTheLibrarysBits) {
    using boost::multiprecision::ldexp;
    using boost::multiprecision::nextafter;
    const PreciseReal inf = std::numeric_limits<PreciseReal>::infinity(), nan = std::numeric_limits<PreciseReal>::quiet_NaN();
    const PreciseReal big = std::numeric_limits<PreciseReal>::max(), small = std::numeric_limits<PreciseReal>::min();
    std::vector<std::pair<PreciseReal, PreciseReal>> cases{
        {0, 5}, {5, 0}, {-0.0, 3}, {inf, 2}, {inf, 0}, {2, inf}, {nan, 1}, {1, nan}, {big, big}, {small, small},
        {big, small}, {big, PreciseReal(2)}, {small, PreciseReal(0.5)}, {-1, 1},
        {nextafter(PreciseReal(1), PreciseReal(2)), nextafter(PreciseReal(1), PreciseReal(2))},
        {nextafter(PreciseReal(2), PreciseReal(0)), nextafter(PreciseReal(2), PreciseReal(0))},
        // (1 + 2^-333)·(2 − 2^-332) = 2 − 2^-665: all the kept bits ones, rounded up to 2.
        {nextafter(PreciseReal(1), PreciseReal(2)), nextafter(nextafter(PreciseReal(2), PreciseReal(0)), PreciseReal(0))}};
    std::mt19937_64 random(17);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 3000; ++i) {
        const PreciseReal a = randomReal(random, exponent(random)) * (random() % 2 ? 1 : -1);
        const PreciseReal b = randomReal(random, exponent(random)) * (random() % 2 ? 1 : -1);
        cases.emplace_back(a, b);
        cases.emplace_back(a, ldexp(PreciseReal(1), i % 80 - 40));
        // Mantissas of about 170 bits each: the product's bits around the rounding point.
        const PreciseReal half = ldexp(PreciseReal(random() | 1), 100) + PreciseReal(random() | 1);
        const PreciseReal other = ldexp(PreciseReal(random() | 1), 100) + PreciseReal(random() | 1);
        cases.emplace_back(ldexp(half, 4) + 1, ldexp(other, 4) + 1);
        cases.emplace_back(half * half, 3);
    }
    for (const auto& [a, b] : cases) {
        const PreciseReal mine = a * b, library = byLibrary(libraryProduct, a, b);
        EXPECT_TRUE(sameBits(mine, library)) << a.str(110) << " * " << b.str(110) << ": " << mine.str(110)
                                             << " against " << library.str(110);
    }
}

}  // namespace
}  // namespace numeric
