#include "tabelor/shell/parameters.h"

#include "common/console/console.h"
#include "common/poly/toolbox.h"

namespace tabelor {

namespace {

void askFlag(const char* text, bool& value) {
    plainOut << text;
    askYesNo(value);
}

void askInt(const char* text, std::int16_t& value) {
    plainOut << text;
    readInt(value);
}

void askReal(const char* text, Real& value) {
    plainOut << text;
    readReal(value);
}

}  // namespace

void editParameters(Parameters& p) {
    ToolboxSettings& t = toolboxSettings;
    askFlag("Normalizar filtros para corte em 1 rad/s", p.normalizeCutoff);
    askFlag("Salvar F(s) nas tabelas", p.saveF);
    askFlag("Salvar apenas a parte imaginária dos zeros", p.saveZeroImagOnly);
    askFlag("Salvar cte. multiplicativa de E(s) e F(s)", p.saveCte);
    askFlag("Realizar em ladder LC dup. term.", p.realizeLadder);
    askFlag("Listar impedância Z22 e detalhes da realizaçäo em ladder", p.listLadderDetails);
    askFlag("Realizar em lattice LC dup. term.", p.realizeLattice);
    askFlag("Expandir a lattice com base em impedâncias", p.latticeByImpedance);
    askFlag("Realizar em lattice desbal. c/acoplamentos", p.realizeCoupledLattice);
    askFlag("Realizar em lattice desbal. s/acoplamentos", p.realizeUncoupledLattice);
    askInt("Campo para reais nas tabelas", p.tableRealWidth);
    askInt("Decimais para reais nas tabelas", p.tableRealDecimals);
    askInt("Campo para reais normal", t.realWidth);
    askInt("Decimais para reais normal", t.realDecimals);
    askReal("Tolerância p/raízes", t.rootTolerance);
    askReal("Aprox. inicial real", t.initialApproxRe);
    askReal("Aprox. inicial imag", t.initialApproxIm);
    askReal("Tolerância p/magnitudes", t.magnitudeTolerance);
    askReal("Tolerância p/otimizaçäo", p.optimizationTolerance);
    askReal("Tolerância p/pivot", t.pivotTolerance);
    askReal("Tolerância p/derivadas", t.derivativeTolerance);
    askReal("Dispersäo máxima para polinômios", t.trimThreshold);
    askFlag("Salvar configuraçäo ao terminar", p.saveConfigOnExit);
}

}  // namespace tabelor
