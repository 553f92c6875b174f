#include "common/shell/tolerance_dialog.h"

#include "common/approx/input_limits.h"
#include "common/console/prompts.h"
#include "common/plot/charplot.h"
#include "common/poly/toolbox.h"
#include "common/shell/messages.h"

namespace shell {

void promptTolerances(Real& optimizationTolerance) {
    ToolboxSettings& t = toolboxSettings;
    promptReal("Tol. p/raizes", t.rootTolerance, approx::toleranceProblem);
    promptReal("Aprox. inicial real", t.initialApproxRe, approx::initialApproximationProblem);
    promptReal("Aprox. inicial imag", t.initialApproxIm, approx::initialApproximationProblem);
    promptReal("Tol. p/normalizaçäo", t.trimThreshold, approx::relativeToleranceProblem);
    promptReal("Tol. p/otimizaçäo", optimizationTolerance, approx::toleranceProblem);
    promptReal("Tol. p/pivot", t.pivotTolerance, approx::toleranceProblem);
}

void promptRealFormat() {
    promptInt("Campo para reais", toolboxSettings.realWidth);
    promptInt("Decimais para reais", toolboxSettings.realDecimals, approx::decimalsProblem);
}

void promptPlotLimit(std::string_view label, Real& value, PlotAxis axis) {
    for (;;) {
        promptReal(label, value);
        const std::string problem = plotLimitProblem(value, axis);
        if (problem.empty()) return;
        writeRefusal(problem);
        value = 4;
    }
}

std::string plotLimitProblem(Real limit, PlotAxis axis) {
    if (limit == 0) return "O limite do gráfico deve ser diferente de 0";
    // The view is w from 0 to the limit and y from −limit to limit; the other
    // axis of the probe is the default one, since each axis maps on its own.
    const PlotView view = axis == PlotAxis::w ? PlotView{0, limit, -4, 4} : PlotView{0, 4, -limit, limit};
    if (!usableView(view)) return "Limite do gráfico grande ou pequeno demais";
    return {};
}

}  // namespace shell
