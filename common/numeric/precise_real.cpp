#include "common/numeric/precise_real.h"

#include <cmath>
#include <cstdint>

namespace boost::multiprecision::backends {

namespace {

using Wide = ::numeric::PreciseReal::backend_type;
using Doubled = Wide::double_rep_type;
using Integer = number<Doubled, et_off>;

/// ⌊√t⌋ by Newton's integer iteration s ← ⌊(s + ⌊t/s⌋)/2⌋ from above: by the
/// mean inequality no step falls below ⌊√t⌋, every step from above it
/// decreases, and at ⌊√t⌋ the next would not, so the loop ends exactly there.
/// The start is the 80-bit root of t's leading 64 bits (an even shift off),
/// raised by 4 units of its 2^-63: with T those bits, √t < √(T + 1)·2^(shift/2)
/// and √(T + 1) − √T ≤ 2^-32, while the 80-bit root y is √T within 2^-31
/// (y < 2^32), so the start exceeds √t and five or six divisions finish it.
/// Needs t ≥ 2^125 (a start of at least 31 bits above its units).
Integer integerSquareRoot(const Integer& t) {
    const unsigned leading = msb(t);
    unsigned shift = leading - 63;
    shift += shift & 1;
    const unsigned half = shift / 2;
    const auto bits = (t >> shift).convert_to<std::uint64_t>();
    const long double root = std::sqrt(static_cast<long double>(bits));
    const auto start = static_cast<std::uint64_t>(std::ldexp(root, 31)) + 4;
    Integer s = Integer(start) << (half - 31);
    for (;;) {
        Integer next = (s + t / s) >> 1;
        if (next >= s) return s;
        s = std::move(next);
    }
}

}  // namespace

void eval_sqrt(Wide& result, const Wide& argument) {
    using default_ops::eval_bit_test;
    using default_ops::eval_increment;
    const bool normal = argument.exponent() != Wide::exponent_nan && argument.exponent() != Wide::exponent_zero &&
                        argument.exponent() != Wide::exponent_infinity;
    if (!normal || argument.sign()) {
        eval_sqrt<100, digit_base_10, void, int, 0, 0>(result, argument);
        return;
    }
    // As the library does it: the mantissa shifted to an even exponent and
    // twice the width, its integer root rounded to nearest, the exponent halved.
    Integer t{Doubled(argument.bits())};
    t <<= (argument.exponent() & 1) ? Wide::bit_count : Wide::bit_count - 1;
    const Integer root = integerSquareRoot(t);
    Doubled s = root.backend();
    const Integer remainder = t - root * root;
    if (!eval_bit_test(s, Wide::bit_count)) {
        if (s.compare(remainder.backend()) < 0) eval_increment(s);
    }
    const int exponent = argument.exponent();
    result.exponent() = exponent / 2;
    if ((exponent & 1) && (exponent < 0)) --result.exponent();
    copy_and_round(result, s);
}

}  // namespace boost::multiprecision::backends
