#pragma once
// Multiband specifications for tests and benchmarks, set up in memory as the
// O dialog of multiband-approx would leave them: the start bandpass, the
// bandpasses, lowpasses and dual passbands of the benchmark, and a
// reproducible pseudo-random family.

#include "common/approx/epsilon_alpha.h"
#include "multiband/approximation.h"
#include "multiband/state.h"

#include <cmath>
#include <random>
#include <vector>

namespace multiband::designs {

struct BandDesign {
    bool passBand;
    int zeros;
    Real upperEdge;                  ///< ignored for the last band (4 × the previous edge)
    std::vector<Real> values;        ///< extremumValue[k0..m+1]: without the tied first value of a later band
};

struct MultibandDesign {
    Real amin = 40, amax = 1;
    int originZeros = 0, originTransmissionZeros = 1;
    std::vector<BandDesign> bands;
};

/// The start values with the default answers: stopband to 0.2, passband to 1
/// with 3 zeros, stopband above with 2 zeros, one transmission zero at the origin.
inline MultibandDesign defaultBandpass() {
    MultibandDesign s;
    s.bands = {{false, 0, 0.2L, {196.51284645671976L}},
               {true, 3, 1.0L, {-1, 1, -1}},
               {false, 2, 0, {1, -1}}};
    return s;
}

/// Two passbands between three stopbands.
inline MultibandDesign dualPassband() {
    MultibandDesign s;
    const Real a2 = 196.51284645671976L;
    s.bands = {{false, 0, 0.2L, {a2}},
               {true, 2, 0.5L, {-1, 1}},
               {false, 2, 1.0L, {-1, a2}},
               {true, 2, 1.5L, {-1, 1}},
               {false, 1, 0, {-1}}};
    return s;
}

namespace detail {

/// Targets ±1 of extrema 2..m + 1 of a band whose first extremum has the sign of first.
inline std::vector<Real> alternatingAfter(Real first, int m) {
    std::vector<Real> v;
    Real sign = first > 0 ? 1 : -1;
    for (int k = 2; k <= m + 1; ++k) {
        sign = -sign;
        v.push_back(sign);
    }
    return v;
}

inline Real alphaSquared(Real amin, Real amax) {
    const Real alpha = approx::epsilonAlpha(amax, amin, approx::DecibelExponent::timesOneTenth)->alpha;
    return alpha * alpha;
}

}  // namespace detail

/// The start bandpass with m passband and s upper stopband zeros and ±1
/// targets (the passband's ending with +1 for even m, −1 for odd m).
inline MultibandDesign bandpass(int m, int s, Real amin = 40, Real amax = 1) {
    MultibandDesign d;
    d.amin = amin;
    d.amax = amax;
    // Band 1's α² at its edge makes band 2 start at 1; band 3 starts with the sign band 2 ends with.
    const std::vector<Real> pass = detail::alternatingAfter(1, m);
    d.bands = {{false, 0, 0.2L, {detail::alphaSquared(amin, amax)}},
               {true, m, 1.0L, pass},
               {false, s, 0, detail::alternatingAfter(pass.back(), s)}};
    return d;
}

/// A lowpass: passband to 1 with an attenuation zero at the origin and m more
/// zeros, a stopband above with s zeros.
inline MultibandDesign lowpass(int m, int s, Real amin = 40, Real amax = 1) {
    MultibandDesign d;
    d.amin = amin;
    d.amax = amax;
    d.originZeros = 1;
    d.originTransmissionZeros = 0;
    // m + 1 extrema in the passband, the first between w = 0 and the first zero.
    std::vector<Real> pass{1};
    for (Real v : detail::alternatingAfter(1, m)) pass.push_back(v);
    d.bands = {{true, m, 1.0L, pass}, {false, s, 0, detail::alternatingAfter(pass.back(), s)}};
    return d;
}

/// Two passbands between three stopbands, with m1 and m2 passband zeros and
/// s zeros in the middle stopband.
inline MultibandDesign dualPassband(int m1, int s, int m2) {
    MultibandDesign d;
    const Real a2 = detail::alphaSquared(d.amin, d.amax);
    const std::vector<Real> pass1 = detail::alternatingAfter(1, m1);
    // The middle stopband ends with ±α² at the next passband's edge, which then starts at ±1.
    std::vector<Real> stop = detail::alternatingAfter(pass1.back(), s);
    stop.back() *= a2;
    const std::vector<Real> pass2 = detail::alternatingAfter(stop.back(), m2);
    d.bands = {{false, 0, 0.2L, {a2}},
               {true, m1, 0.5L, pass1},
               {false, s, 1.0L, stop},
               {true, m2, 1.5L, pass2},
               {false, 1, 0, detail::alternatingAfter(pass2.back(), 1)}};
    return d;
}

/// A stopband between two passbands, the last one reaching infinity.
inline MultibandDesign bandStop() {
    MultibandDesign s;
    const Real a2 = 196.51284645671976L;
    s.originTransmissionZeros = 0;
    s.bands = {{true, 2, 0.5L, {1, -1, 1}},
               {false, 4, 2.0L, {-1, 1, -1, a2}},
               {true, 1, 0, {-1}}};
    return s;
}

/// The band-stop with an attenuation zero at the origin: band 1's extrema then
/// start inside the band instead of at w = 0.
inline MultibandDesign bandStopWithOriginZero() {
    MultibandDesign s = bandStop();
    s.originZeros = 1;
    return s;
}

namespace detail {

inline MultibandDesign randomDesign(std::mt19937& rng, Real a2) {
    MultibandDesign d;
    const int bands = 2 + static_cast<int>(rng() % 4);
    bool pass = rng() % 2 == 1;
    (pass ? d.originZeros : d.originTransmissionZeros) = static_cast<int>(rng() % 2);
    if (pass) d.originTransmissionZeros = 0;
    int hundredths = 0;
    Real previousLast = 1;
    for (int b = 0; b < bands; ++b) {
        BandDesign band;
        band.passBand = pass;
        band.zeros = static_cast<int>(rng() % 6);
        hundredths += 20 + static_cast<int>(rng() % 100);
        band.upperEdge = Real(hundredths) / 100;
        // The first value of a later band is tied to the previous band's last
        // and has its sign; the values alternate from there.
        Real sign = b == 0 ? -1 : (previousLast > 0 ? 1 : -1);
        for (int k = b == 0 ? 1 : 2; k <= band.zeros + 1; ++k) {
            sign = -sign;
            const bool tiedEdge = k == band.zeros + 1 && b + 1 < bands;
            band.values.push_back(sign * (tiedEdge && !pass ? a2 : Real(1)));
        }
        previousLast = band.values.empty() ? a2 / previousLast : band.values.back();
        d.bands.push_back(band);
        pass = !pass;
    }
    return d;
}

/// Whether the O dialog would take the design and start its optimization.
inline bool startable(const MultibandDesign& d) {
    int degreeX = d.originZeros, degreeY = d.originTransmissionZeros;
    for (const BandDesign& b : d.bands) (b.passBand ? degreeX : degreeY) += 2 * b.zeros;
    if (degreeX > maxPolynomialDegree || degreeY > maxPolynomialDegree || degreeX + degreeY - 1 > maxPolynomialDegree)
        return false;
    const bool lastPass = d.bands.back().passBand;
    return (degreeX > degreeY && !lastPass) || (degreeX < degreeY && lastPass);
}

}  // namespace detail

/// A family of pseudo-random designs from a seed (reproducible): 2 to 5 bands
/// with 0 to 5 zeros each, edges 0.2 to 1.19 apart in hundredths, zeros at the
/// origin of the first band's kind, ±1 targets (±α² or ±1 at the edges that
/// tie two bands). Only those the O dialog would start are kept: X and Y
/// within the degrees, zeros at infinity that the last band's kind allows.
inline std::vector<MultibandDesign> randomFamily(unsigned seed, int tries) {
    std::mt19937 rng(seed);
    const Real a2 = 196.51284645671976L;
    std::vector<MultibandDesign> family;
    for (int i = 0; i < tries; ++i) {
        MultibandDesign d = detail::randomDesign(rng, a2);
        if (detail::startable(d)) family.push_back(d);
    }
    return family;
}

/// ε, α, the bands with their tied values, and the first approximation.
inline void applyDesign(MultibandState& state, const MultibandDesign& design) {
    setStartValues(state);
    state.amin = design.amin;
    state.amax = design.amax;
    const approx::EpsilonAlpha ea = *approx::epsilonAlpha(state.amax, state.amin, approx::DecibelExponent::timesOneTenth);
    state.epsilon = ea.epsilon;
    state.alpha = ea.alpha;
    state.originZeros = static_cast<std::int16_t>(design.originZeros);
    state.originTransmissionZeros = static_cast<std::int16_t>(design.originTransmissionZeros);
    state.bandCount = static_cast<std::int16_t>(design.bands.size());
    for (int i = 1; i <= state.bandCount; ++i) {
        const BandDesign& b = design.bands[i - 1];
        Band& band = state.band(i);
        band.passBand = b.passBand;
        band.factor.degree = static_cast<std::int16_t>(2 * b.zeros);
        band.upperEdge = i == state.bandCount ? 4 * state.band(i - 1).upperEdge : b.upperEdge;
        int k = 1;
        if (i > 1) {
            const Band& previous = state.band(i - 1);
            band.extremumValue[k++] = state.alpha * state.alpha / previous.extremumValue[previous.zeroCount() + 1];
        }
        for (Real v : b.values) band.extremumValue[k++] = v;
        for (int j = 1; j <= maxExtrema; ++j) band.extremumFreq[j] = 0;
    }
    initialBandFactors(state);
}

}  // namespace multiband::designs
