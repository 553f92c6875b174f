#include "parameters_command.h"

#include "shared/program_shell.h"

namespace sym {

void parametersCommand(SymState& state) {
    symshared::promptTolerances(state.optimizationTolerance);
    symshared::promptPlotLimit("Limite inicial x no gráfico", state.plotLimitX);
    symshared::promptPlotLimit("Limite inicial y no gráfico", state.plotLimitY);
    symshared::promptRealFormat();
}

}  // namespace sym
