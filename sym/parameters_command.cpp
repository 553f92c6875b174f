#include "sym/parameters_command.h"

#include "sym/shared/program_shell.h"

namespace sym {

void parametersCommand(SymState& state) {
    symshared::promptTolerances(state.optimizationTolerance);
    symshared::promptPlotLimit("Limite inicial x no gráfico", state.plotLimitX);
    symshared::promptPlotLimit("Limite inicial y no gráfico", state.plotLimitY);
    symshared::promptRealFormat();
}

}  // namespace sym
