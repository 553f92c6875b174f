#include "common/numeric/precise_real.h"

#include <array>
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

using Limb = std::uint64_t;
using DoubleLimb = unsigned __int128;
constexpr unsigned limbBits = 64;
constexpr unsigned mantissaLimbs = (Wide::bit_count + limbBits - 1) / limbBits;  // 6 for 334 bits
/// The normalizing shift of a divisor's mantissa: its leading bit to the top of its limb.
constexpr unsigned normalizingShift = mantissaLimbs * limbBits - Wide::bit_count;
static_assert(Wide::bit_count + normalizingShift == mantissaLimbs * limbBits && normalizingShift > 0);

/// A mantissa's limbs, least significant first.
std::array<Limb, mantissaLimbs> limbsOf(const Wide::rep_type& m) {
    std::array<Limb, mantissaLimbs> a{};
    for (unsigned i = 0; i < m.size() && i < mantissaLimbs; ++i) a[i] = m.limbs()[i];
    return a;
}

/// An integer of the doubled width from limbs, least significant first.
template <std::size_t N>
Doubled fromLimbs(const std::array<Limb, N>& a) {
    Doubled d;
    d.resize(N, N);
    for (std::size_t i = 0; i < N && i < d.size(); ++i) d.limbs()[i] = a[i];
    d.normalize();
    return d;
}

/// The quotient and remainder of (u·2^bit_count)/v for two mantissas (their
/// leading bits at bit_count − 1), by long division in limbs (Knuth's
/// algorithm D): the divisor shifted by normalizingShift has its leading bit
/// at the top of its limb, and the dividend so shifted is u's limbs moved up
/// by mantissaLimbs whole limbs. The quotient has bit_count or bit_count + 1
/// bits and fits in mantissaLimbs + 1 limbs.
struct QuotientAndRemainder {
    std::array<Limb, mantissaLimbs + 1> quotient{};
    std::array<Limb, mantissaLimbs> remainder{};
};

QuotientAndRemainder longDivision(const std::array<Limb, mantissaLimbs>& u, const std::array<Limb, mantissaLimbs>& v) {
    constexpr unsigned n = mantissaLimbs, shift = normalizingShift;
    std::array<Limb, n> d{};
    for (unsigned i = 0; i < n; ++i) d[i] = (v[i] << shift) | (i > 0 ? v[i - 1] >> (limbBits - shift) : 0);
    std::array<Limb, 2 * n + 1> w{};  // the shifted dividend, with a limb above it
    for (unsigned i = 0; i < n; ++i) w[n + i] = u[i];
    QuotientAndRemainder result;
    for (int j = n; j >= 0; --j) {
        // The quotient limb from the top two limbs over the divisor's top one,
        // lowered while the next limb shows it too large (at most twice).
        const DoubleLimb top = (DoubleLimb(w[j + n]) << limbBits) | w[j + n - 1];
        DoubleLimb guess = top / d[n - 1], rest = top % d[n - 1];
        while (guess >> limbBits != 0 || guess * d[n - 2] > ((rest << limbBits) | w[j + n - 2])) {
            --guess;
            rest += d[n - 1];
            if (rest >> limbBits != 0) break;
        }
        // w[j .. j + n] −= guess·d
        Limb borrow = 0, carry = 0;
        for (unsigned i = 0; i < n; ++i) {
            const DoubleLimb product = guess * d[i] + carry;
            carry = static_cast<Limb>(product >> limbBits);
            const Limb low = static_cast<Limb>(product);
            const Limb before = w[j + i];
            w[j + i] = before - low - borrow;
            borrow = (before < low) || (before - low < borrow) ? 1 : 0;
        }
        const Limb before = w[j + n];
        w[j + n] = before - carry - borrow;
        if ((before < carry) || (before - carry < borrow)) {
            // Still one too large (rarely): the divisor added back.
            --guess;
            Limb addCarry = 0;
            for (unsigned i = 0; i < n; ++i) {
                const DoubleLimb sum = DoubleLimb(w[j + i]) + d[i] + addCarry;
                w[j + i] = static_cast<Limb>(sum);
                addCarry = static_cast<Limb>(sum >> limbBits);
            }
            w[j + n] += addCarry;
        }
        result.quotient[static_cast<unsigned>(j)] = static_cast<Limb>(guess);
    }
    for (unsigned i = 0; i < n; ++i) result.remainder[i] = (w[i] >> shift) | (i + 1 < n ? w[i + 1] << (limbBits - shift) : 0);
    return result;
}

/// The exact product of two mantissas, by schoolbook multiplication in limbs.
std::array<Limb, 2 * mantissaLimbs> limbProduct(const std::array<Limb, mantissaLimbs>& a,
                                                const std::array<Limb, mantissaLimbs>& b) {
    std::array<Limb, 2 * mantissaLimbs> p{};
    for (unsigned i = 0; i < mantissaLimbs; ++i) {
        Limb carry = 0;
        for (unsigned j = 0; j < mantissaLimbs; ++j) {
            const DoubleLimb t = DoubleLimb(a[i]) * b[j] + p[i + j] + carry;
            p[i + j] = static_cast<Limb>(t);
            carry = static_cast<Limb>(t >> limbBits);
        }
        p[i + mantissaLimbs] = carry;
    }
    return p;
}

}  // namespace

void eval_multiply(Wide& result, const Wide& a, const Wide& b) {
    const auto normal = [](const Wide& x) {
        return x.exponent() != Wide::exponent_nan && x.exponent() != Wide::exponent_zero &&
               x.exponent() != Wide::exponent_infinity;
    };
    // Zeros, infinities, NaN and products beyond the exponent's range as the library takes them.
    const bool overflows = a.exponent() > 0 && b.exponent() > 0 && Wide::max_exponent + 2 - a.exponent() < b.exponent();
    const bool underflows = a.exponent() < 0 && b.exponent() < 0 && Wide::min_exponent - 2 - a.exponent() > b.exponent();
    if (!normal(a) || !normal(b) || overflows || underflows) {
        eval_multiply<100, digit_base_10, void, int, 0, 0>(result, a, b);
        return;
    }
    Doubled product = fromLimbs(limbProduct(limbsOf(a.bits()), limbsOf(b.bits())));
    const bool sign = a.sign() != b.sign();
    result.exponent() = a.exponent() + b.exponent() - static_cast<int>(Wide::bit_count) + 1;
    copy_and_round(result, product);
    result.sign() = sign;
}

void eval_divide(Wide& result, const Wide& u, const Wide& v) {
    using default_ops::eval_bit_test;
    using default_ops::eval_get_sign;
    using default_ops::eval_increment;
    const auto normal = [](const Wide& x) {
        return x.exponent() != Wide::exponent_nan && x.exponent() != Wide::exponent_zero &&
               x.exponent() != Wide::exponent_infinity;
    };
    // Zeros, infinities, NaN and quotients beyond the exponent's range as the library takes them.
    const bool overflows = v.exponent() < 0 && u.exponent() > 0 && Wide::max_exponent + v.exponent() < u.exponent() - 1;
    const bool underflows = v.exponent() > 0 && u.exponent() < 0 && Wide::min_exponent + v.exponent() > u.exponent();
    if (!normal(u) || !normal(v) || overflows || underflows) {
        eval_divide<100, digit_base_10, void, int, 0, 0>(result, u, v);
        return;
    }
    const QuotientAndRemainder qr = longDivision(limbsOf(u.bits()), limbsOf(v.bits()));
    const Doubled divisor(v.bits());
    result.exponent() = u.exponent() - v.exponent() - 1;
    result.sign() = u.sign() != v.sign();
    // The library's rounding: on the bit below a quotient of bit_count + 1
    // bits, or on twice the remainder against the divisor, a limb below.
    Doubled q = fromLimbs(qr.quotient), r = fromLimbs(qr.remainder);
    if (eval_bit_test(q, Wide::bit_count)) {
        if ((q.limbs()[0] & 1u) && (eval_get_sign(r) || (q.limbs()[0] & 2u))) eval_increment(q);
    } else {
        eval_left_shift(q, limbBits);
        result.exponent() -= limbBits;
        eval_left_shift(r, 1u);
        const int c = r.compare(divisor);
        if (c == 0) q.limbs()[0] |= Limb(1) << (limbBits - 1);
        else if (c > 0) q.limbs()[0] |= (Limb(1) << (limbBits - 1)) + Limb(1);
    }
    copy_and_round(result, q);
}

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
