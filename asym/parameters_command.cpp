#include "asym/parameters_command.h"

#include "sym/shared/program_shell.h"

namespace asym {

void parametersCommand(AsymState& state) {
    symshared::promptTolerances(state.optimizationTolerance);
    symshared::promptInt("Número de iteraçöes antes da inversäo de K", state.iterationsBeforeInversion);
    symshared::promptPlotLimit("Limites iniciais x no gráfico", state.plotLimitX);
    symshared::promptPlotLimit("Limites iniciais y no gráfico", state.plotLimitY);
    symshared::promptRealFormat();
}

}  // namespace asym
