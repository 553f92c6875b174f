#pragma once
// The lattice realizations of a table item on the console, element by element
// with a save offer, and the names under which the user reads them.

#include "common/numeric/real.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/synthesis/lattice_basis.h"

#include <string>
#include <vector>

namespace tabelor {

/// "Za"/"Zb" in the impedance basis, else "Yb"/"Ya" (second: arm 2).
std::string latticeArmName(bool second, LatticeBasis basis);

/// One line of a realization listing: the name shown to the user and its value.
struct ShownElement {
    std::string name;
    Real value = 0;
};
/// The real and imaginary parts of r that are above magnitudeTolerance, in the
/// names and values the user reads (conductances shown as resistances or reactances).
std::vector<ShownElement> shownElements(const LatticeRealization& r);

/// The listing of one item's lattice realizations that params choose (after its ladder).
void listRealizations(const TableItem& item, const Parameters& params);
/// One realization on the console, then "Salvar?" and its realization file.
void listRealization(const LatticeRealization& r);
/// The realization file: one line per shown element, name, a blank and the value;
/// false, after its "[*] Erro ao gravar" line, when it could not be saved.
bool writeRealizationFile(const std::string& path, const LatticeRealization& r);

}  // namespace tabelor
