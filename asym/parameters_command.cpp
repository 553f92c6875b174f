#include "parameters_command.h"

#include "console/console.h"
#include "poly/toolbox.h"
#include "shared/program_shell.h"

namespace asym {

namespace {

using symshared::promptInt;
using symshared::promptReal;

/// A plot limit of 0 would give the plot a window of no width or height.
void editPlotLimit(const char* label, Real& value) {
    for (;;) {
        promptReal(label, value);
        if (value != 0) return;
        symshared::writeRefusal("O limite do gráfico deve ser diferente de 0");
        value = 4;
    }
}

}  // namespace

void parametersCommand(AsymState& state) {
    ToolboxSettings& t = toolboxSettings;
    promptReal("Tol. p/raizes", t.rootTolerance);
    promptReal("Aprox. inicial real", t.initialApproxRe);
    promptReal("Aprox. inicial imag", t.initialApproxIm);
    promptReal("Tol. p/normalizaçäo", t.trimThreshold);
    promptReal("Tol. p/otimizaçäo", state.optimizationTolerance);
    promptReal("Tol. p/pivot", t.pivotTolerance);
    promptInt("Número de iteraçöes antes da inversäo de K", state.iterationsBeforeInversion);
    editPlotLimit("Limites iniciais x no gráfico", state.plotLimitX);
    editPlotLimit("Limites iniciais y no gráfico", state.plotLimitY);
    promptInt("Campo para reais", t.realWidth);
    promptInt("Decimais para reais", t.realDecimals);
}

}  // namespace asym
