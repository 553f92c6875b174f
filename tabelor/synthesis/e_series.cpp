/*
 * Replaces values by the nearest standard value of an E series, nearness being measured as a
 * ratio. A value is split into a power of ten and a mantissa, the mantissa is matched against one
 * decade of the series, and the power is put back; a whole network is rounded element by element.
 */
#include "tabelor/synthesis/e_series.h"

#include <array>
#include <cmath>

namespace tabelor {

namespace {

// E24 and E96; E12 and E48 are every other value of them.
constexpr std::array<Real, 24> e24 = {1.0L, 1.1L, 1.2L, 1.3L, 1.5L, 1.6L, 1.8L, 2.0L, 2.2L, 2.4L, 2.7L, 3.0L,
                                      3.3L, 3.6L, 3.9L, 4.3L, 4.7L, 5.1L, 5.6L, 6.2L, 6.8L, 7.5L, 8.2L, 9.1L};
constexpr std::array<Real, 96> e96 = {
    1.00L, 1.02L, 1.05L, 1.07L, 1.10L, 1.13L, 1.15L, 1.18L, 1.21L, 1.24L, 1.27L, 1.30L, 1.33L, 1.37L,
    1.40L, 1.43L, 1.47L, 1.50L, 1.54L, 1.58L, 1.62L, 1.65L, 1.69L, 1.74L, 1.78L, 1.82L, 1.87L, 1.91L,
    1.96L, 2.00L, 2.05L, 2.10L, 2.15L, 2.21L, 2.26L, 2.32L, 2.37L, 2.43L, 2.49L, 2.55L, 2.61L, 2.67L,
    2.74L, 2.80L, 2.87L, 2.94L, 3.01L, 3.09L, 3.16L, 3.24L, 3.32L, 3.40L, 3.48L, 3.57L, 3.65L, 3.74L,
    3.83L, 3.92L, 4.02L, 4.12L, 4.22L, 4.32L, 4.42L, 4.53L, 4.64L, 4.75L, 4.87L, 4.99L, 5.11L, 5.23L,
    5.36L, 5.49L, 5.62L, 5.76L, 5.90L, 6.04L, 6.19L, 6.34L, 6.49L, 6.65L, 6.81L, 6.98L, 7.15L, 7.32L,
    7.50L, 7.68L, 7.87L, 8.06L, 8.25L, 8.45L, 8.66L, 8.87L, 9.09L, 9.31L, 9.53L, 9.76L};

// Takes indices 0, 2, 4 and so on, so E12 begins 1.0, 1.2, 1.5, 1.8.
template <std::size_t N>
constexpr std::array<Real, N / 2> everyOther(const std::array<Real, N>& values) {
    std::array<Real, N / 2> half{};
    for (std::size_t i = 0; i < N / 2; ++i) half[i] = values[2 * i];
    return half;
}

constexpr std::array<Real, 12> e12 = everyOther(e24);
constexpr std::array<Real, 48> e48 = everyOther(e96);

}  // namespace

bool isESeries(int n) { return n == 12 || n == 24 || n == 48 || n == 96; }

std::span<const Real> eSeriesDecade(int n) {
    switch (n) {
        case 12: return e12;
        case 24: return e24;
        case 48: return e48;
        // An n that isESeries refuses also ends here and is treated as 96.
        default: return e96;
    }
}

Real roundToESeries(Real value, int n) {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(value > 0) || !std::isfinite(value)) return value;  // no standard value for it
    // For 0.047 the logarithm is about −1.33, its floor −2, so the decade is 0.01 and the mantissa
    // 4.7.
    const Real decade = std::pow(Real(10), std::floor(std::log10(value)));
    const Real mantissa = value / decade;  // in [1, 10), give or take a rounding
    // Without it, 98 in E12 would fall to 82 instead of rising to 100.
    Real best = 10;                        // the next decade's first value
    for (const Real candidate : eSeriesDecade(n)) {
        // Logarithms compare ratios: in E12, 1.1 goes to 1.2 (0.087) and not to 1.0 (0.095).
        if (std::fabs(std::log(mantissa / candidate)) < std::fabs(std::log(mantissa / best))) best = candidate;
    }
    return best * decade;
}

// Works on a copy; the terminations rg and rl keep their values.
LadderCircuit roundedToESeries(const LadderCircuit& network, int n) {
    LadderCircuit rounded = network;
    for (CircuitSection& section : rounded.sections)
        for (CircuitPart& part : section.parts)
            for (CircuitElement& e : part.elements) e.value = roundToESeries(e.value, n);
    return rounded;
}

}  // namespace tabelor
