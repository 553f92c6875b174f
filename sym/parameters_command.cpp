/*
 * Runs the tolerance, plot-limit and real-format prompts in turn; only the optimization tolerance
 * and the two plot limits come from the state.
 */
#include "sym/parameters_command.h"

#include "common/shell/tolerance_dialog.h"

namespace sym {

void parametersCommand(SymState& state) {
    shell::promptTolerances(state.optimizationTolerance);
    shell::promptPlotLimit("Limite inicial x no gráfico", state.plotLimitX, shell::PlotAxis::w);
    shell::promptPlotLimit("Limite inicial y no gráfico", state.plotLimitY, shell::PlotAxis::y);
    shell::promptRealFormat();
}

}  // namespace sym
