#include "parameters_command.h"

#include "console/console.h"
#include "poly/toolbox.h"

namespace asym {

namespace {

void editReal(const char* label, Real& value) {
    plainOut << label;
    readReal(value);
}

void editInt(const char* label, std::int16_t& value) {
    plainOut << label;
    readInt(value);
}

/// A plot limit of 0 would give the plot a window of no width or height.
void editPlotLimit(const char* label, Real& value) {
    for (;;) {
        editReal(label, value);
        if (value != 0) return;
        highlightOut << "[*] O limite do gráfico deve ser diferente de 0 [*]";
        highlightOut.endLine();
        value = 4;
    }
}

}  // namespace

void parametersCommand(AsymState& state) {
    ToolboxSettings& t = toolboxSettings;
    editReal("Tol. p/raizes", t.rootTolerance);
    editReal("Aprox. inicial real", t.initialApproxRe);
    editReal("Aprox. inicial imag", t.initialApproxIm);
    editReal("Tol. p/normalizaçäo", t.trimThreshold);
    editReal("Tol. p/otimizaçäo", state.optimizationTolerance);
    editReal("Tol. p/pivot", t.pivotTolerance);
    editInt("Número de iteraçöes antes da inversäo de K", state.iterationsBeforeInversion);
    editPlotLimit("Limites iniciais x no gráfico", state.plotLimitX);
    editPlotLimit("Limites iniciais y no gráfico", state.plotLimitY);
    editInt("Campo para reais", t.realWidth);
    editInt("Decimais para reais", t.realDecimals);
}

}  // namespace asym
