#pragma once
// The working storage of multiband-approx: the bands of the specified filter,
// the two polynomials of K(jw)/ε = X(w)/Y(w), and the program parameters.

#include "common/approx/product/grouped_ratio.h"
#include "common/numeric/real.h"
#include "common/plot/charplot.h"
#include "common/poly/polynomial.h"

#include <array>
#include <cstdint>
#include <optional>

namespace multiband {

inline constexpr int maxBands = 10;
/// Each band holds prescribed values for up to 20 extrema, so at most 19 zeros.
inline constexpr int maxExtrema = 20;
inline constexpr int maxBandZeros = maxExtrema - 1;

/// One band of the frequency axis w ≥ 0.
struct Band {
    bool passBand = false;                          ///< true: its zeros are factors of X, else of Y
    std::array<Real, maxExtrema + 1> extremumValue{};  ///< [1..20], prescribed values at the extrema
    std::array<Real, maxExtrema + 1> extremumFreq{};   ///< [1..20], found by the last band step
    Polynomial factor;                              ///< Π (w² − w_j²) over the band's zeros
    Real upperEdge = 0;                             ///< the last band extends to infinity

    int zeroCount() const { return factor.degree / 2; }
};

/// The parameters of the T dialog that belong to this program alone; the
/// others (root finder, trimming, pivot, real format) live in toolboxSettings.
struct MultibandParameters {
    bool showSteps = true;
    Real optimizationTolerance = 1e-11L;
    std::int16_t iterationsPerBand = 1;
    PlotView plotView{0.01L, 4.0L, -4.0L, 4.0L};   ///< plotXStart, plotXEnd, plotYStart, plotYEnd
};

/// What the last optimization did (for reports and benchmarks).
struct OptimizationRecord {
    int classicalSteps = 0;   ///< band steps of the coefficient form
    int factoredSteps = 0;    ///< band steps of the product form (0 when it did not run)
    bool productForm = false; ///< the product form took over
};

struct MultibandState {
    std::array<Band, maxBands + 1> bands{};         ///< [1..10]
    std::int16_t bandCount = 3;
    std::int16_t originZeros = 0;                   ///< factors w of X
    std::int16_t originTransmissionZeros = 1;       ///< factors w of Y
    Real amin = 40.0L;
    Real amax = 1.0L;
    Real epsilon = 0;
    Real alpha = 0;
    bool kComputed = false;
    /// The result in polyX and polyY met every target (K generates only such a result).
    bool resultConverged = false;
    /// The result as the product form holds it (group i − 1 is band i), when it came from there.
    std::optional<approx::FactoredRatio> heldDesign;
    OptimizationRecord lastOptimization;
    Polynomial polyX;
    Polynomial polyY;
    MultibandParameters parameters;
    /// Result of the last band step that reached its count check or convergence test.
    bool converged = true;

    Band& band(int i) { return bands[i]; }
    const Band& band(int i) const { return bands[i]; }
};

/// The start values: a bandpass proposal (stopband to 0.2, passband to 1 with
/// 3 zeros, stopband above with 2 zeros, one transmission zero at the origin).
void setStartValues(MultibandState& state);
/// The program's defaults of the toolbox settings it shares.
void setToolboxDefaults();

/// Lower limit of band i: 0 for band 1, the previous band's upper edge otherwise.
Real lowerEdge(const MultibandState& state, int i);

}  // namespace multiband
