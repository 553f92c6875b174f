#pragma once
// The interactive plot of K(jw)/ε = X(w)·X.cte / (Y(w)·Y.cte) with zoom and pan keys.

#include "console/real.h"
#include "poly/polynomial.h"

#include <array>
#include <vector>

enum class CharPlotForm { sym, asym, multiband };

/// The window in plot units (y in compressed T-units).
struct PlotView {
    Real wMin = 0, wMax = 4, yMin = -4, yMax = 4;
};

/// One band of multiband-approx, as the plot reads it.
struct PlotBand {
    bool passBand = false;
    int factorDegree = 0;                    ///< 2 × the band's zeros
    std::array<Real, 21> extremumFreq{};     ///< [1..20]
    std::array<Real, 21> extremumValue{};    ///< [1..20]
    Real upperEdge = 0;
};

/// What the plot reads from the program.
struct CharPlotInput {
    CharPlotForm form = CharPlotForm::sym;
    const Polynomial* x = nullptr;           ///< the numerator (register X)
    const Polynomial* y = nullptr;           ///< the denominator (register Y)
    Real alpha = 0;
    Real alphaUnmodified = 0;                ///< sym only
    bool* modifiedApproximation = nullptr;   ///< sym only: the program's flag, toggled by key 1
    PlotView* view = nullptr;                ///< sym/asym: a local view set from the plot limits; multiband: the persistent parameters
    std::vector<PlotBand> bands;             ///< multiband only
};

/// T(y) = y for |y| ≤ 1, sign(y)·(log10|y| + 1) beyond.
Real compressMagnitude(Real y);

/// Draws and runs the key loop until Esc (multiband: Esc or Enter); returns in text mode.
void characteristicPlot(CharPlotInput& input);
