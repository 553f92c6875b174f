/*
 * Runs the parameters dialog as one fixed sequence of 23 questions. The answers go to two places:
 * the Parameters passed in and the global toolboxSettings of the polynomial toolbox, so an edit
 * here also reaches code that never sees a Parameters. A question given a check function refuses a
 * bad number with its reason and repeats before the next one comes.
 */
#include "tabelor/shell/parameters.h"

#include "common/approx/input_limits.h"
#include "common/console/prompts.h"
#include "common/poly/toolbox.h"

namespace tabelor {

// Keys typed ahead answer by position, so inserting or moving a prompt shifts every later answer,
// and the positions in the dialog's test with it.
void editParameters(Parameters& p) {
    ToolboxSettings& t = toolboxSettings;
    promptYesNo("Normalizar filtros para corte em 1 rad/s", p.normalizeCutoff);
    promptYesNo("Salvar F(s) nas tabelas", p.saveF);
    promptYesNo("Salvar apenas a parte imaginária dos zeros", p.saveZeroImagOnly);
    promptYesNo("Salvar cte. multiplicativa de E(s) e F(s)", p.saveCte);
    promptYesNo("Realizar em ladder LC dup. term.", p.realizeLadder);
    promptYesNo("Listar impedância Z22 e detalhes da realizaçäo em ladder", p.listLadderDetails);
    promptYesNo("Realizar em lattice LC dup. term.", p.realizeLattice);
    promptYesNo("Expandir a lattice com base em impedâncias", p.latticeByImpedance);
    promptYesNo("Realizar em lattice desbal. c/acoplamentos", p.realizeCoupledLattice);
    promptYesNo("Realizar em lattice desbal. s/acoplamentos", p.realizeUncoupledLattice);
    promptInt("Campo para reais nas tabelas", p.tableRealWidth);
    promptInt("Decimais para reais nas tabelas", p.tableRealDecimals, approx::decimalsProblem);
    promptInt("Campo para reais normal", t.realWidth);
    promptInt("Decimais para reais normal", t.realDecimals, approx::decimalsProblem);
    promptReal("Tolerância p/raízes", t.rootTolerance, approx::toleranceProblem);
    // The root finder squares this start value: 1e3000 would become 1e6000, past the long double
    // limit near 1e4932, hence the bound on its modulus.
    promptReal("Aprox. inicial real", t.initialApproxRe, approx::initialApproximationProblem);
    promptReal("Aprox. inicial imag", t.initialApproxIm, approx::initialApproximationProblem);
    promptReal("Tolerância p/magnitudes", t.magnitudeTolerance, approx::toleranceProblem);
    promptReal("Tolerância p/otimizaçäo", p.optimizationTolerance, approx::toleranceProblem);
    promptReal("Tolerância p/pivot", t.pivotTolerance, approx::toleranceProblem);
    promptReal("Tolerância p/derivadas", t.derivativeTolerance, approx::derivativeToleranceProblem);
    promptReal("Dispersäo máxima para polinômios", t.trimThreshold, approx::relativeToleranceProblem);
    promptYesNo("Salvar configuraçäo ao terminar", p.saveConfigOnExit);
}

}  // namespace tabelor
