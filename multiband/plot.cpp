#include "multiband/plot.h"

#include "common/plot/charplot.h"
#include "common/poly/toolbox.h"

#include <limits>

namespace multiband {

namespace {

PlotBand plotBandOf(const Band& b) {
    PlotBand p;
    p.passBand = b.passBand;
    p.factorDegree = b.factor.degree;
    p.extremumFreq = b.extremumFreq;
    p.extremumValue = b.extremumValue;
    p.upperEdge = b.upperEdge;
    return p;
}

}  // namespace

void showCharacteristicPlot(MultibandState& state) {
    regX = state.polyX;
    regY = state.polyY;
    CharPlotInput input;
    input.form = CharPlotForm::multiband;
    input.x = &regX;
    input.y = &regY;
    input.alpha = state.alpha;
    input.view = &state.parameters.plotView;
    for (int i = 1; i <= state.bandCount; ++i) input.bands.push_back(plotBandOf(state.band(i)));
    if (state.heldDesign) {
        // From the zeros: from 10 passband zeros on the coefficients lose the function.
        const approx::FactoredRatio& design = *state.heldDesign;
        input.value = [&design](Real w) {
            const approx::AnchoredPoint u{0, w * w};
            const Real x = approx::sideValue(design, true, w, u), y = approx::sideValue(design, false, w, u);
            // At a zero of Y the curve leaves the box on the side of X's sign.
            if (y == 0) return x < 0 ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
            return x / y;
        };
    }
    characteristicPlot(input);
}

}  // namespace multiband
