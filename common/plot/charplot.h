#pragma once
// The interactive plot of K(jw)/ε = X(w)·X.cte / (Y(w)·Y.cte) with zoom and pan keys.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

#include <array>
#include <functional>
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
    /// K(jw)/ε at w from a design held by its zeros, whose
    /// coefficients in x and y cannot carry it at high orders; empty: from x and y.
    std::function<Real(Real)> value;
};

/// T(y) = y for |y| ≤ 1, sign(y)·(log10|y| + 1) beyond.
Real compressMagnitude(Real y);

/// Draws and runs the key loop until Esc (multiband: Esc or Enter); returns in text mode.
void characteristicPlot(CharPlotInput& input);

// ---------------------------------------------------------------------------
// The parts of the plot, for the programs' checks and for tests.

/// The keyboard as the plot uses it: the console's keys, or a script in tests.
class PlotKeyboard {
public:
    virtual ~PlotKeyboard() = default;
    virtual bool keyWaiting() = 0;  ///< a key is waiting; it is not taken
    virtual int readKey() = 0;      ///< one code; an extended key as 0, then its scan code
};

/// characteristicPlot with another keyboard.
void characteristicPlot(CharPlotInput& input, PlotKeyboard& keyboard);

/// The plot box in pixels: sym/asym (259, 0)–(639, 199), multiband (100, 0)–(639, 460).
struct PlotBox {
    int left, top, right, bottom;
};
PlotBox plotBox(CharPlotForm form);

/// The pixel mapping of a view onto a box: px(w) = ax·w + bx, py(y) = ay·y + by,
/// clamped to the box and otherwise rounded to the nearest pixel.
struct PlotMapping {
    PlotBox box{};
    Real ax = 0, bx = 0, ay = 0, by = 0;
    int px(Real w) const;
    int py(Real y) const;
    Real frequencyAt(int column) const;  ///< (column − bx)/ax
};
PlotMapping mapView(const PlotView& view, const PlotBox& box);

/// Whether a view can be drawn: finite limits, a width and a height that are
/// not zero, and a mapping without overflow onto either box. A zoom or pan key
/// that would leave an unusable view is refused; the programs refuse plot
/// limits that give one where they are entered.
bool usableView(const PlotView& view);

/// The zoom and pan keys (upper case; arrows as their scan codes, which are
/// the letters H, K, M and P): true when the key is one of them and the view
/// it gives is usable, which then replaces the view.
bool applyViewKey(int key, PlotView& view);
