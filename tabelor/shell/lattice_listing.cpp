/*
 * Turns the lattice realizations of a table item into named lines, for the console and for a
 * realization file. listRealizations picks the realizations that the parameters ask for and passes
 * each to listRealization, which prints it and then offers to save it. Both the console listing
 * and the file writer get their lines from shownElements, so they agree on names, order and
 * omitted values. Tolerance, field width and decimals come from the shared toolboxSettings at the
 * moment of each call.
 */
#include "tabelor/shell/lattice_listing.h"

#include "common/console/file_saving.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/textfile.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/table_file_frames.h"

#include <cmath>

namespace tabelor {

// The letters swap between the bases: arm 1 is Za by impedance but Yb otherwise, and arm 2 is Zb
// or Ya.
std::string latticeArmName(bool second, LatticeBasis basis) {
    if (basis == LatticeBasis::impedance) return second ? "Zb" : "Za";
    return second ? "Ya" : "Yb";
}

// Elements are numbered from 1 to r.count inclusive. One element can yield two lines, real part
// first, or none when both parts are within the tolerance.
std::vector<ShownElement> shownElements(const LatticeRealization& r) {
    const Real tol = toolboxSettings.magnitudeTolerance;
    std::vector<ShownElement> shown;
    for (int k = 1; k <= r.count; ++k) {
        const LatticeElement& e = r.element[k];
        const char letter = e.name.empty() ? ' ' : e.name[0];
        const std::string rest = e.name.empty() ? std::string() : e.name.substr(1);
        // The comparison also protects the divisions below: with a tolerance of zero or more, a
        // zero part never reaches them. G2 with value 0.5 becomes R2 with value 2.
        if (std::fabs(e.value) > tol) {
            if (letter == 'G') shown.push_back({"R" + rest, 1 / e.value});
            else shown.push_back({e.name, e.value});  // R keeps its own name
        }
        // The reciprocal of jB is -j/B, hence the minus sign: an imaginary part of 0.25 on G2
        // becomes X2 with value -4. Each part is inverted by itself, not as one complex number.
        if (std::fabs(e.imagValue) > tol) {
            if (letter == 'G') shown.push_back({"X" + rest, -1 / e.imagValue});
            else if (letter == 'R') shown.push_back({"X" + rest, e.imagValue});
            else shown.push_back({e.name + "J", e.imagValue});
        }
    }
    return shown;
}

// The slots of item.lattice are fixed: 1 and 2 are the two arms, 3 is the realization with
// couplings and 4 the one without. The arms get separate listings, so each has its own save offer.
void listRealizations(const TableItem& item, const Parameters& p) {
    const LatticeBasis basis = latticeBasis(p.latticeByImpedance);
    if (p.realizeLattice) {
        highlightOut << "[Realizaçäo de " << latticeArmName(false, basis) << " da lattice]:";
        highlightOut.endLine();
        listRealization(item.lattice[1]);
        highlightOut << "[Realizaçäo de " << latticeArmName(true, basis) << " da lattice]:";
        highlightOut.endLine();
        listRealization(item.lattice[2]);
    }
    if (p.realizeCoupledLattice) {
        highlightOut << "[Realizaçäo em lattice desb. com acoplamentos]:";
        highlightOut.endLine();
        listRealization(item.lattice[3]);
    }
    if (p.realizeUncoupledLattice) {
        highlightOut << "[Realizaçäo em lattice desb. sem acoplamentos]:";
        highlightOut.endLine();
        listRealization(item.lattice[4]);
    }
}

void listRealization(const LatticeRealization& r) {
    const int width = toolboxSettings.realWidth, decimals = toolboxSettings.realDecimals;
    for (const ShownElement& e : shownElements(r)) {
        highlightOut << "[" << alignRight(e.name, 4) << "]: " << formatFixed(e.value, width, decimals);
        highlightOut.endLine();
    }
    offerToSave([&](const std::string& name) { return writeRealizationFile(name, r); });
}

// Names are written without the padding to four columns that the console uses.
bool writeRealizationFile(const std::string& path, const LatticeRealization& r) {
    return saveTextFile(path, [&](TextFileWriter& file) {
        for (const ShownElement& e : shownElements(r)) {
            file << e.name << ' ';
            file.writeReal(e.value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
            file.endLine();
        }
    });
}

}  // namespace tabelor
