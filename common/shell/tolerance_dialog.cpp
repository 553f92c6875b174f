#include "common/shell/tolerance_dialog.h"

#include "common/console/prompts.h"
#include "common/poly/toolbox.h"
#include "common/shell/messages.h"

namespace shell {

void promptTolerances(Real& optimizationTolerance) {
    ToolboxSettings& t = toolboxSettings;
    promptReal("Tol. p/raizes", t.rootTolerance);
    promptReal("Aprox. inicial real", t.initialApproxRe);
    promptReal("Aprox. inicial imag", t.initialApproxIm);
    promptReal("Tol. p/normalizaçäo", t.trimThreshold);
    promptReal("Tol. p/otimizaçäo", optimizationTolerance);
    promptReal("Tol. p/pivot", t.pivotTolerance);
}

void promptRealFormat() {
    promptInt("Campo para reais", toolboxSettings.realWidth);
    promptInt("Decimais para reais", toolboxSettings.realDecimals);
}

void promptPlotLimit(std::string_view label, Real& value) {
    for (;;) {
        promptReal(label, value);
        if (value != 0) return;
        writeRefusal("O limite do gráfico deve ser diferente de 0");
        value = 4;
    }
}

}  // namespace shell
