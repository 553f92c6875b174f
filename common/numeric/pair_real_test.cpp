#include "common/numeric/pair_real.h"
#include "common/numeric/precise_real.h"

#include <gtest/gtest.h>

#include <random>

namespace numeric {
namespace {

PreciseReal wide(const PairReal& x) { return PreciseReal(x.high()) + PreciseReal(x.low()); }

Real relativeError(const PairReal& x, const PreciseReal& exact) {
    using boost::multiprecision::abs;
    return static_cast<Real>(abs(wide(x) - exact) / abs(exact));
}

// Each operation is within a few units of 2^-126 of the exact result of its
// operands (themselves pairs with a non-zero low part), over magnitudes from
// 1E-30 to 1E30 and both signs, cancellation included.
TEST(PairReal, OperationsKeepAbout38Digits) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1, 1), exponent(-30, 30);
    const auto draw = [&] {
        const Real hi = static_cast<Real>(mantissa(random)) * std::pow(10.0L, static_cast<Real>(exponent(random)));
        return PairReal(hi) + PairReal(hi) * PairReal(Real(1e-19L) * static_cast<Real>(mantissa(random)));
    };
    constexpr Real bound = 1e-36L;
    for (int i = 0; i < 2000; ++i) {
        const PairReal a = draw(), b = draw();
        const PreciseReal wa = wide(a), wb = wide(b);
        EXPECT_LT(relativeError(a * b, wa * wb), bound);
        EXPECT_LT(relativeError(a / b, wa / wb), bound);
        EXPECT_LT(relativeError(sqrt(fabs(a)), boost::multiprecision::sqrt(boost::multiprecision::abs(wa))), bound);
        // A sum is exact to the larger operand's last bit.
        const PreciseReal sum = wa + wb;
        const PreciseReal scale = boost::multiprecision::abs(wa) + boost::multiprecision::abs(wb);
        EXPECT_LT(static_cast<Real>(boost::multiprecision::abs(wide(a + b) - sum) / scale), bound);
        EXPECT_EQ(wide(a - a), 0);
    }
}

TEST(PairReal, ComparesAndConvertsLikeItsValue) {
    const PairReal one(1), tiny = PairReal(1) + PairReal(Real(1e-30L));
    EXPECT_LT(one, tiny);
    EXPECT_GT(tiny, one);
    EXPECT_EQ(static_cast<Real>(tiny), 1.0L);  // rounds to the high part
    EXPECT_EQ(fabs(-tiny), tiny);
    EXPECT_TRUE(signbit(-tiny));
    EXPECT_EQ(sqrt(PairReal(0)), PairReal(0));
}

}  // namespace
}  // namespace numeric
