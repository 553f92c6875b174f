#include "parameters_command.h"

#include "poly/toolbox.h"
#include "shared/program_shell.h"

namespace asym {

using symshared::promptInt;
using symshared::promptReal;

void parametersCommand(AsymState& state) {
    ToolboxSettings& t = toolboxSettings;
    promptReal("Tol. p/raizes", t.rootTolerance);
    promptReal("Aprox. inicial real", t.initialApproxRe);
    promptReal("Aprox. inicial imag", t.initialApproxIm);
    promptReal("Tol. p/normalizaçäo", t.trimThreshold);
    promptReal("Tol. p/otimizaçäo", state.optimizationTolerance);
    promptReal("Tol. p/pivot", t.pivotTolerance);
    promptInt("Número de iteraçöes antes da inversäo de K", state.iterationsBeforeInversion);
    symshared::promptPlotLimit("Limites iniciais x no gráfico", state.plotLimitX);
    symshared::promptPlotLimit("Limites iniciais y no gráfico", state.plotLimitY);
    promptInt("Campo para reais", t.realWidth);
    promptInt("Decimais para reais", t.realDecimals);
}

}  // namespace asym
