/*
 * Builds multiband specifications in memory, some fixed, some from counts of zeros and some
 * pseudo-random, and loads one into a MultibandState. A design lists each band's extremum values
 * without the tied first value of a later band; applyDesign works that one out from the band
 * before, so the signs in a list must continue from it. The random designs are filtered by
 * startable before they are returned.
 */
#include "multiband/examples.h"

#include "common/approx/epsilon_alpha.h"
#include "multiband/approximation.h"

#include <cmath>
#include <random>

namespace multiband::examples {

MultibandDesign defaultBandpass() {
    MultibandDesign s;
    // Band 1 ends at α², so band 2 starts at 1 and runs 1, -1, 1, -1; band 3 then starts at α² /
    // -1 and runs -196.5, 1, -1.
    s.bands = {{false, 0, 0.2L, {196.51284645671976L}},
               {true, 3, 1.0L, {-1, 1, -1}},
               {false, 2, 0, {1, -1}}};
    return s;
}

MultibandDesign dualPassband() {
    MultibandDesign s;
    const Real a2 = 196.51284645671976L;
    s.bands = {{false, 0, 0.2L, {a2}},
               {true, 2, 0.5L, {-1, 1}},
               {false, 2, 1.0L, {-1, a2}},
               {true, 2, 1.5L, {-1, 1}},
               {false, 1, 0, {-1}}};
    return s;
}

namespace {

/// Targets ±1 of extrema 2..m + 1 of a band whose first extremum has the sign of first.
std::vector<Real> alternatingAfter(Real first, int m) {
    // The sign flips before each push: first = 1 and m = 3 give -1, 1, -1. m = 0 gives an empty
    // list, so callers that take back() need at least one zero.
    std::vector<Real> v;
    Real sign = first > 0 ? 1 : -1;
    for (int k = 2; k <= m + 1; ++k) {
        sign = -sign;
        v.push_back(sign);
    }
    return v;
}

Real alphaSquared(Real amin, Real amax) {
    const Real alpha = approx::epsilonAlpha(amax, amin, approx::DecibelExponent::timesOneTenth)->alpha;
    return alpha * alpha;
}

}  // namespace

MultibandDesign bandpass(int m, int s, Real amin, Real amax) {
    MultibandDesign d;
    d.amin = amin;
    d.amax = amax;
    // Band 1's α² at its edge makes band 2 start at 1; band 3 starts with the sign band 2 ends with.
    const std::vector<Real> pass = alternatingAfter(1, m);
    d.bands = {{false, 0, 0.2L, {alphaSquared(amin, amax)}},
               {true, m, 1.0L, pass},
               {false, s, 0, alternatingAfter(pass.back(), s)}};
    return d;
}

MultibandDesign lowpass(int m, int s, Real amin, Real amax) {
    MultibandDesign d;
    d.amin = amin;
    d.amax = amax;
    d.originZeros = 1;
    d.originTransmissionZeros = 0;
    // m + 1 extrema in the passband, the first between w = 0 and the first zero.
    std::vector<Real> pass{1};
    for (Real v : alternatingAfter(1, m)) pass.push_back(v);
    d.bands = {{true, m, 1.0L, pass}, {false, s, 0, alternatingAfter(pass.back(), s)}};
    return d;
}

MultibandDesign dualPassband(int m1, int s, int m2) {
    MultibandDesign d;
    const Real a2 = alphaSquared(d.amin, d.amax);
    const std::vector<Real> pass1 = alternatingAfter(1, m1);
    // The middle stopband ends with ±α² at the next passband's edge, which then starts at ±1.
    std::vector<Real> stop = alternatingAfter(pass1.back(), s);
    stop.back() *= a2;
    // The scaled value still works as the start here, because alternatingAfter reads just its
    // sign.
    const std::vector<Real> pass2 = alternatingAfter(stop.back(), m2);
    d.bands = {{false, 0, 0.2L, {a2}},
               {true, m1, 0.5L, pass1},
               {false, s, 1.0L, stop},
               {true, m2, 1.5L, pass2},
               {false, 1, 0, alternatingAfter(pass2.back(), 1)}};
    return d;
}

MultibandDesign bandStop() {
    MultibandDesign s;
    const Real a2 = 196.51284645671976L;
    s.originTransmissionZeros = 0;
    // The first band has nothing to be tied to, so it lists m + 1 values; the stopband lists 4
    // after its tied one, and its closing α² lets the last band start at 1.
    s.bands = {{true, 2, 0.5L, {1, -1, 1}},
               {false, 4, 2.0L, {-1, 1, -1, a2}},
               {true, 1, 0, {-1}}};
    return s;
}

MultibandDesign bandStopWithOriginZero() {
    MultibandDesign s = bandStop();
    s.originZeros = 1;
    return s;
}

namespace {

MultibandDesign randomDesign(std::mt19937& rng, Real a2) {
    MultibandDesign d;
    // Raw mt19937 output with % gives the same designs on any standard library, which the standard
    // distributions do not promise. Adding or reordering draws changes what a seed yields.
    const int bands = 2 + static_cast<int>(rng() % 4);
    bool pass = rng() % 2 == 1;
    (pass ? d.originZeros : d.originTransmissionZeros) = static_cast<int>(rng() % 2);
    // Replaces the default of 1, which would put a zero of Y at the origin of a first passband.
    if (pass) d.originTransmissionZeros = 0;
    int hundredths = 0;
    Real previousLast = 1;
    for (int b = 0; b < bands; ++b) {
        BandDesign band;
        band.passBand = pass;
        band.zeros = static_cast<int>(rng() % 6);
        // Whole hundredths add up exactly, so no rounding builds up from band to band.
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
        // A later band without zeros lists no value; its one extremum is the tied one, so a
        // previous -1 is passed on as -196.5.
        previousLast = band.values.empty() ? a2 / previousLast : band.values.back();
        d.bands.push_back(band);
        pass = !pass;
    }
    return d;
}

/// Whether the O dialog would take the design and start its optimization.
bool startable(const MultibandDesign& d) {
    // Applies the degree limits of degreesFit and the last-band rule of reportZerosAtInfinity to a
    // design, and also refuses equal degrees. It has to follow those two if they change.
    int degreeX = d.originZeros, degreeY = d.originTransmissionZeros;
    for (const BandDesign& b : d.bands) (b.passBand ? degreeX : degreeY) += 2 * b.zeros;
    if (degreeX > maxPolynomialDegree || degreeY > maxPolynomialDegree || degreeX + degreeY - 1 > maxPolynomialDegree)
        return false;
    const bool lastPass = d.bands.back().passBand;
    return (degreeX > degreeY && !lastPass) || (degreeX < degreeY && lastPass);
}

}  // namespace

std::vector<MultibandDesign> randomFamily(unsigned seed, int tries) {
    std::mt19937 rng(seed);
    const Real a2 = 196.51284645671976L;
    std::vector<MultibandDesign> family;
    for (int i = 0; i < tries; ++i) {
        // Rejected designs use up draws too, so a larger tries with the same seed extends the same
        // family.
        MultibandDesign d = randomDesign(rng, a2);
        if (startable(d)) family.push_back(d);
    }
    return family;
}

void applyDesign(MultibandState& state, const MultibandDesign& design) {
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
            // Takes slot 1 and moves the listed values to 2 onward, so a later band with m zeros
            // must list m. The previous band is already filled in because the loop ascends.
            band.extremumValue[k++] = state.alpha * state.alpha / previous.extremumValue[previous.zeroCount() + 1];
        }
        for (Real v : b.values) band.extremumValue[k++] = v;
        for (int j = 1; j <= maxExtrema; ++j) band.extremumFreq[j] = 0;
    }
    initialBandFactors(state);
}

}  // namespace multiband::examples
