#include "common/approx/closed_form/elliptic_samples.h"

#include "common/approx/closed_form/elliptic_functions.h"
#include "common/approx/closed_form/quarter_wave.h"
#include "common/numeric/precise_real.h"

#include <array>
#include <cmath>

namespace approx {

namespace {

using numeric::PairReal;

/// e^(−x) of a pair-real x, to the last bit of the 80-bit result.
Real decay(const PairReal& x) { return std::exp(-x.high()) * (1 - x.low()); }

/// e^(−x) and 1 − e^(−x) (exact also for small x) of a pair-real x.
struct Decay {
    Real value, complement;
};
Decay decayWithComplement(const PairReal& x) {
    const Real e = std::exp(-x.high());
    return {e * (1 - x.low()), -std::expm1(-x.high()) + e * x.low()};
}

// λ is about 2n·ln(4/k1′): attenuations that 80-bit reals tell apart keep it
// below 50·n. Far beyond, the complements of the series below would underflow.
constexpr Real largestComplementaryExponent = 2000;

/// k ≤ 1/√2: the nome q = e^(−π·σ) ≤ e^(−π). The terms dropped are below
/// q^20 and q^16 (1E-22 of the first).
std::vector<AnchoredPoint> nomeSamples(int n, const PairReal& sigma) {
    const QuarterWave wave(n);
    const Real rootQ = decay(pairPi() * sigma * PairReal(0.5L));
    const Real q = rootQ * rootQ, q2 = q * q, q4 = q2 * q2, q6 = q4 * q2, q9 = q6 * q2 * q, q12 = q6 * q6;
    std::vector<AnchoredPoint> samples(static_cast<std::size_t>(n) + 1);
    for (long j = 1; j <= n; ++j) {
        const Real theta1 = wave.sine(j) - q2 * wave.sine(3 * j) + q6 * wave.sine(5 * j) - q12 * wave.sine(7 * j);
        const Real theta4 = 1 - 2 * q * wave.cosine(2 * j) + 2 * q4 * wave.cosine(4 * j) - 2 * q9 * wave.cosine(6 * j);
        const Real ratio = theta1 / theta4;
        const Real t = 4 * rootQ * ratio * ratio;
        samples[static_cast<std::size_t>(j)] = unitPoint(t);
    }
    return samples;
}

/// k > 1/√2: the complementary nome Q = e^(−n·β) < e^(−π), β = λ/n, the
/// terms scaled by their largest, e^(−λ/4 + y): with r = e^(−2y) = e^(−jβ)
///   P = 1 + Q²r² + Q⁶/r² + Q¹²r⁴,   D = r + Q²/r + Q⁶r³ + Q¹²/r³,
/// the next terms below 1E-22 of the first. P − D is summed from 1 − r
/// and the differences of the pairs, so that small t keep their digits too.
std::vector<AnchoredPoint> complementaryNomeSamples(int n, const PairReal& sigma) {
    const PairReal beta = pairPi() / (PairReal(n) * sigma);
    const Real Q = decay(PairReal(n) * beta);
    const Real Q2 = Q * Q, Q6 = Q2 * Q2 * Q2, Q12 = Q6 * Q6;
    std::vector<AnchoredPoint> samples(static_cast<std::size_t>(n) + 1);
    for (long j = 1; j <= n; ++j) {
        const Decay e = decayWithComplement(PairReal(j) * beta);
        const Real r = e.value;
        // Divided one factor at a time, so that a vanishing Q¹² gives 0 and not 0/0.
        const Real f1p = Q2 / r, f1m = Q2 * r * r;
        const Real f2p = Q6 / r / r, f2m = Q6 * r * r * r;
        const Real f3p = Q12 / r / r / r, f3m = Q12 * r * r * r * r;
        const Real P = 1 + f1m + f2p + f3m;
        const Real D = r + f1p + f2m + f3p;
        const Real difference = e.complement - (f1p - f1m) + (f2p - f2m) - (f3p - f3m);
        const Real sum = P + D;
        const Real ratio = difference / sum;
        samples[static_cast<std::size_t>(j)] = unitPoint(ratio * ratio, 4 * P * D / (sum * sum));
    }
    return samples;
}

/// The real of the wide series: 30 digits leave each point's rounding to 80
/// bits undisturbed (the series and recurrences lose a few units of 1E-30),
/// at a fraction of the 100-digit real's cost.
using SeriesReal = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<30>, boost::multiprecision::et_off>;

SeriesReal wide(const PairReal& x) { return SeriesReal(x.high()) + SeriesReal(x.low()); }

/// The point t with its complement c, each rounded once from the wide real.
AnchoredPoint roundedPoint(const SeriesReal& t, const SeriesReal& c) {
    return unitPoint(static_cast<Real>(t), static_cast<Real>(c));
}

/// The series of nomeSamples on the wide real. The sines and cosines of the
/// multiples of z_j come from sin z_1 and cos z_1 by the angle-addition
/// recurrences (two trigonometric functions a design, not ten a point: on
/// 100 digits the recurrences lose nothing that 80 bits would see).
std::vector<AnchoredPoint> preciseNomeSamples(int n, const PairReal& sigma) {
    using boost::multiprecision::cos;
    using boost::multiprecision::exp;
    using boost::multiprecision::sin;
    const SeriesReal pi = boost::math::constants::pi<SeriesReal>();
    const SeriesReal rootQ = exp(-pi * wide(sigma) / 2);
    const SeriesReal q = rootQ * rootQ, q2 = q * q, q4 = q2 * q2, q6 = q4 * q2, q9 = q6 * q2 * q, q12 = q6 * q6;
    const SeriesReal q16 = q12 * q4, q20 = q16 * q4, q25 = q20 * q4 * q;
    const SeriesReal s1 = sin(pi / (2 * n)), c1 = cos(pi / (2 * n));
    SeriesReal sj = 0, cj = 1;
    std::vector<AnchoredPoint> samples(static_cast<std::size_t>(n) + 1);
    for (long j = 1; j <= n; ++j) {
        const SeriesReal s = sj * c1 + cj * s1;
        cj = cj * c1 - sj * s1;
        sj = s;
        // sin(k·z_j) and cos(k·z_j), k = 0 … 10.
        std::array<SeriesReal, 11> sine, cosine;
        sine[0] = 0, cosine[0] = 1, sine[1] = sj, cosine[1] = cj;
        for (int k = 2; k <= 10; ++k) {
            sine[k] = 2 * cj * sine[k - 1] - sine[k - 2];
            cosine[k] = 2 * cj * cosine[k - 1] - cosine[k - 2];
        }
        const SeriesReal theta1 = sine[1] - q2 * sine[3] + q6 * sine[5] - q12 * sine[7] + q20 * sine[9];
        const SeriesReal theta4 =
            1 - 2 * q * cosine[2] + 2 * q4 * cosine[4] - 2 * q9 * cosine[6] + 2 * q16 * cosine[8] - 2 * q25 * cosine[10];
        const SeriesReal ratio = theta1 / theta4;
        const SeriesReal t = 4 * rootQ * ratio * ratio;
        samples[static_cast<std::size_t>(j)] = roundedPoint(t, 1 - t);
    }
    return samples;
}

/// The series of complementaryNomeSamples on the wide real, with two more
/// terms of each sum (q′ ≤ e^(−π): the next below 1E-50 of the first).
std::vector<AnchoredPoint> preciseComplementaryNomeSamples(int n, const PairReal& sigma) {
    using boost::multiprecision::exp;
    const SeriesReal pi = boost::math::constants::pi<SeriesReal>();
    const SeriesReal beta = pi / (n * wide(sigma));
    const SeriesReal Q = exp(-n * beta);
    const SeriesReal Q2 = Q * Q, Q6 = Q2 * Q2 * Q2, Q12 = Q6 * Q6, Q20 = Q12 * Q6 * Q2, Q30 = Q20 * Q6 * Q2 * Q2;
    // r = e^(−j·β) as the powers of e^(−β).
    const SeriesReal r1 = exp(-beta);
    SeriesReal r = 1;
    std::vector<AnchoredPoint> samples(static_cast<std::size_t>(n) + 1);
    for (long j = 1; j <= n; ++j) {
        r *= r1;
        // Σ over m ≥ 0 of the pairs Q^(m(m+1))·(r^(−m), r^(m+1)) with alternating signs, scaled by r^½:
        // P = C + S and D = C − S of the header, each a sum of positive terms.
        SeriesReal P = 0, D = 0, difference = 0;
        const SeriesReal weights[] = {1, Q2, Q6, Q12, Q20, Q30};
        SeriesReal rUp = 1;  // r^m
        for (int m = 0; m < 6; ++m) {
            const SeriesReal inverse = weights[m] / rUp, direct = weights[m] * rUp * r;
            if (m % 2 == 0) {
                P += inverse;
                D += direct;
            } else {
                P += direct;
                D += inverse;
            }
            difference += m % 2 == 0 ? inverse - direct : direct - inverse;
            rUp *= r;
        }
        const SeriesReal sum = P + D;
        const SeriesReal ratio = difference / sum;
        samples[static_cast<std::size_t>(j)] = roundedPoint(ratio * ratio, 4 * P * D / (sum * sum));
    }
    return samples;
}

}  // namespace

std::optional<std::vector<AnchoredPoint>> preciseEllipticSamples(int n, const PairReal& periodRatio) {
    if (n < 1 || !(periodRatio.high() > 0)) return std::nullopt;
    if (periodRatio.high() >= 1) return preciseNomeSamples(n, periodRatio);
    if (pairPi().high() / periodRatio.high() > largestComplementaryExponent) return std::nullopt;
    return preciseComplementaryNomeSamples(n, periodRatio);
}

std::optional<std::vector<AnchoredPoint>> ellipticSamples(int n, const PairReal& periodRatio) {
    if (n < 1 || !(periodRatio.high() > 0)) return std::nullopt;
    if (periodRatio.high() >= 1) return nomeSamples(n, periodRatio);
    if (pairPi().high() / periodRatio.high() > largestComplementaryExponent) return std::nullopt;
    return complementaryNomeSamples(n, periodRatio);
}

}  // namespace approx
