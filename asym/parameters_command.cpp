/*
 * Runs the parameter dialog, with the prompts editing the caller's state in place.
 */
#include "asym/parameters_command.h"

#include "common/console/prompts.h"
#include "common/shell/tolerance_dialog.h"

namespace asym {

void parametersCommand(AsymState& state) {
    // The order of the questions matters: scripted sessions answer by position, so a moved prompt
    // would take another's keys.
    shell::promptTolerances(state.optimizationTolerance);
    promptInt("Número de iteraçöes antes da inversäo de K", state.iterationsBeforeInversion);
    shell::promptPlotLimit("Limites iniciais x no gráfico", state.plotLimitX, shell::PlotAxis::w);
    shell::promptPlotLimit("Limites iniciais y no gráfico", state.plotLimitY, shell::PlotAxis::y);
    shell::promptRealFormat();
}

}  // namespace asym
