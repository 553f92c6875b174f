#include "parameters_command.h"

#include "console/console.h"
#include "poly/toolbox.h"

namespace sym {

namespace {

void editReal(const char* label, Real& value) {
    plainOut << label;
    readReal(value);
}

void editInt(const char* label, std::int16_t& value) {
    plainOut << label;
    readInt(value);
}

}  // namespace

void parametersCommand(SymState& state) {
    ToolboxSettings& t = toolboxSettings;
    editReal("Tol. p/raizes", t.rootTolerance);
    editReal("Aprox. inicial real", t.initialApproxRe);
    editReal("Aprox. inicial imag", t.initialApproxIm);
    editReal("Tol. p/normalizaçäo", t.trimThreshold);
    editReal("Tol. p/otimizaçäo", state.optimizationTolerance);
    editReal("Tol. p/pivot", t.pivotTolerance);
    editReal("Limite inicial x no gráfico", state.plotLimitX);
    editReal("Limite inicial y no gráfico", state.plotLimitY);
    editInt("Campo para reais", t.realWidth);
    editInt("Decimais para reais", t.realDecimals);
}

}  // namespace sym
