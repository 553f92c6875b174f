#pragma once
// A real of about 127 bits (38 decimal digits) held as the unevaluated sum of
// two 80-bit reals, hi + lo with |lo| at most half a unit in the last place of
// hi. Its operations are built from error-free transformations of the 80-bit
// operations (Knuth's two-sum, Dekker's split and two-product), so they run on
// the hardware at a few times the cost of one 80-bit operation: the middle
// step between the 80-bit computations and the 100-digit ones.
//
// The x87 unit rounds each long double operation once to a 64-bit mantissa,
// and the compiler neither contracts nor reorders them, which is all the
// transformations assume.

#include "common/numeric/real.h"

#include <cmath>
#include <limits>

namespace numeric {

class PairReal {
public:
    PairReal() = default;
    PairReal(Real x) : hi_(x) {}  // NOLINT: an 80-bit real is a pair real
    PairReal(int x) : hi_(x) {}   // NOLINT
    PairReal(long x) : hi_(static_cast<Real>(x)) {}  // NOLINT

    explicit operator Real() const { return hi_; }
    Real high() const { return hi_; }
    Real low() const { return lo_; }

    friend PairReal operator+(const PairReal& a, const PairReal& b);
    friend PairReal operator*(const PairReal& a, const PairReal& b);
    friend PairReal operator/(const PairReal& a, const PairReal& b);
    friend PairReal operator-(const PairReal& a) { return PairReal(-a.hi_, -a.lo_); }
    friend PairReal operator-(const PairReal& a, const PairReal& b) { return a + (-b); }

    PairReal& operator+=(const PairReal& b) { return *this = *this + b; }
    PairReal& operator-=(const PairReal& b) { return *this = *this - b; }
    PairReal& operator*=(const PairReal& b) { return *this = *this * b; }
    PairReal& operator/=(const PairReal& b) { return *this = *this / b; }

    friend bool operator==(const PairReal& a, const PairReal& b) { return a.hi_ == b.hi_ && a.lo_ == b.lo_; }
    friend bool operator!=(const PairReal& a, const PairReal& b) { return !(a == b); }
    friend bool operator<(const PairReal& a, const PairReal& b) {
        return a.hi_ < b.hi_ || (a.hi_ == b.hi_ && a.lo_ < b.lo_);
    }
    friend bool operator>(const PairReal& a, const PairReal& b) { return b < a; }
    friend bool operator<=(const PairReal& a, const PairReal& b) { return !(b < a); }
    friend bool operator>=(const PairReal& a, const PairReal& b) { return !(a < b); }

    friend PairReal fabs(const PairReal& a) { return a.hi_ < 0 || (a.hi_ == 0 && a.lo_ < 0) ? -a : a; }
    friend PairReal sqrt(const PairReal& a);
    friend bool isfinite(const PairReal& a) { return std::isfinite(a.hi_); }
    friend bool isnan(const PairReal& a) { return std::isnan(a.hi_); }
    friend bool signbit(const PairReal& a) { return std::signbit(a.hi_); }

private:
    PairReal(Real hi, Real lo) : hi_(hi), lo_(lo) {}
    static PairReal normalized(Real hi, Real lo);

    Real hi_ = 0;
    Real lo_ = 0;
};

namespace pair_real {

/// s + e = a + b exactly, s = fl(a + b).
inline void twoSum(Real a, Real b, Real& s, Real& e) {
    s = a + b;
    const Real bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

/// The same when |a| ≥ |b|.
inline void quickTwoSum(Real a, Real b, Real& s, Real& e) {
    s = a + b;
    e = b - (s - a);
}

/// hi + lo = a with hi and lo of 32 significant bits each.
inline void split(Real a, Real& hi, Real& lo) {
    constexpr Real splitter = 4294967297.0L;  // 2^32 + 1
    const Real t = splitter * a;
    hi = t - (t - a);
    lo = a - hi;
}

/// p + e = a·b exactly, p = fl(a·b).
inline void twoProduct(Real a, Real b, Real& p, Real& e) {
    p = a * b;
    Real ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

}  // namespace pair_real

inline PairReal PairReal::normalized(Real hi, Real lo) {
    Real s, e;
    pair_real::quickTwoSum(hi, lo, s, e);
    return PairReal(s, e);
}

inline PairReal operator+(const PairReal& a, const PairReal& b) {
    Real s, e, t, f;
    pair_real::twoSum(a.hi_, b.hi_, s, e);
    pair_real::twoSum(a.lo_, b.lo_, t, f);
    e += t;
    pair_real::quickTwoSum(s, e, s, e);
    e += f;
    return PairReal::normalized(s, e);
}

inline PairReal operator*(const PairReal& a, const PairReal& b) {
    Real p, e;
    pair_real::twoProduct(a.hi_, b.hi_, p, e);
    e += a.hi_ * b.lo_ + a.lo_ * b.hi_;
    return PairReal::normalized(p, e);
}

inline PairReal operator/(const PairReal& a, const PairReal& b) {
    // Long division in three 64-bit digits.
    const Real q1 = a.hi_ / b.hi_;
    PairReal r = a - b * PairReal(q1);
    const Real q2 = r.hi_ / b.hi_;
    r = r - b * PairReal(q2);
    const Real q3 = r.hi_ / b.hi_;
    return PairReal::normalized(q1, q2) + PairReal(q3);
}

inline PairReal sqrt(const PairReal& a) {
    if (!(a.hi_ > 0)) return PairReal(std::sqrt(a.hi_));
    // One Newton step from the 80-bit root: x + (a − x²)/(2x).
    const Real x = std::sqrt(a.hi_);
    const PairReal xx = PairReal(x) * PairReal(x);
    return PairReal(x) + PairReal((a - xx).hi_ / (2 * x));
}

/// The relative size below which a coefficient of a pair-real polynomial is noise.
inline const PairReal pairTrimThreshold{Real(1e-32L)};

}  // namespace numeric

template <>
class std::numeric_limits<numeric::PairReal> : public std::numeric_limits<Real> {
public:
    static numeric::PairReal epsilon() { return numeric::PairReal(std::numeric_limits<Real>::epsilon() * std::numeric_limits<Real>::epsilon()); }
    static constexpr int digits = 2 * std::numeric_limits<Real>::digits - 1;
    static constexpr int digits10 = 38;
};
