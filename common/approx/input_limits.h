#pragma once
// The limits of the values the programs' dialogs take, worked out from the
// 80-bit arithmetic each value goes through later (largest real about
// 1.19E+4932, smallest normal one about 3.36E-4932, 64 bits of mantissa).
// Every check returns the reason a refusal shows, or an empty text for a value
// that can be taken.

#include "common/approx/epsilon_alpha.h"
#include "common/approx/extremum_attenuation.h"
#include "common/numeric/real.h"
#include "common/poly/toolbox_limits.h"

#include <string>
#include <string_view>

namespace approx {

/// An attenuation limit (amin, amax): above 0, at most 49000 dB, and not so
/// small that 10^(a/10) rounds to 1 (ε or α would be 0).
std::string attenuationProblem(Real a, DecibelExponent exponent);

/// |K| at an extremum, and the magnitude of a target: 10^2450 is the ratio of
/// 49000 dB, so that |K|² and the squared coefficients of F(s) and P(s) in
/// E(s)E(−s) = F(s)F(−s) + P(s)P(−s) stay 32 decades below the largest real.
inline constexpr Real largestTargetMagnitude = 1e2450L;

/// The two limits together: the stopband's minimum above the passband's
/// maximum, or no filter meets both (α would be 1 or less).
std::string attenuationLimitsProblem(Real amin, Real amax);

/// An extremum target of one side: |t| at most 10^2450, and the attenuation it
/// gives (10·log10(1 + (ε·t)²), or with α²·ε/t on the Y side) at most
/// 49000 dB. A Y target of 0 is a transmission zero and is taken.
std::string extremumTargetProblem(Side side, Real t, Real epsilon, Real alpha);

/// An order alone: 1 to 40, the degree a polynomial holds.
std::string orderProblem(int n);
/// A count of zeros alone: not negative.
std::string zeroCountProblem(int zeros);

/// A side's zeros at the origin of its polynomial and how the programs name them.
struct SideZeros {
    int zeros;
    std::string_view where;  ///< "na origem", "no infinito"
};

/// Order n with the zeros of one side alone: no more zeros than the order, an
/// even difference (the first checks of orderWithZerosProblem).
std::string zerosFitOrderProblem(int n, SideZeros side);

/// Order n with the zeros of one side, the other side's zeros fixing the degree
/// of its extremum polynomial: no more zeros than the order, an even
/// difference, and both sides within the degree and size limits
/// (orderValid, extremumPolynomialFits); the last names the largest order the
/// zeros allow.
std::string orderWithZerosProblem(int n, SideZeros side, SideZeros other);

/// The limits of the toolbox's tolerances and starts (common/poly/toolbox_limits).
using ::derivativeToleranceProblem;
using ::initialApproximationProblem;
using ::largestFrequency;
using ::relativeToleranceProblem;
using ::smallestFrequency;
using ::toleranceProblem;

/// The decimals of fixed-notation reals: a negative count would make the C
/// library print 6, and beyond 4952 (the 21 significant digits of the smallest
/// normal real, 3.4E-4932) no 80-bit real has a digit left to show.
inline constexpr int largestDecimals = 4952;
std::string decimalsProblem(int decimals);

/// An index of the extremum editors: 1 to last.
std::string indexProblem(int index, int last);

}  // namespace approx
