/*
 * Merges the element lists of two arms into one by walking them in step. Each pair of like letters
 * yields two elements, one of them a half difference, and what the longer arm has left over
 * follows doubled. A run that succeeds leaves a.count + b.count elements in dest, so that sum has
 * to fit the limit in appendElement.
 */
#include "tabelor/synthesis/unbalanced_lattice.h"

#include "common/console/output_channel.h"
#include "common/poly/toolbox.h"
#include "tabelor/synthesis/lattice_element.h"

#include <algorithm>
#include <utility>

namespace tabelor {

namespace {

// Common element a + b halves, mutual element the half difference; its sign
// follows the basis of the expansion.
void appendCoupledPair(const LatticeElement& ea, const LatticeElement& eb, LatticeRealization& dest,
                       LatticeBasis basis) {
    const Complex a = elementValue(ea);
    const Complex b = elementValue(eb);
    // With 3 in arm a and 5 in arm b the common element is 4 and the mutual one +1 by impedance,
    // −1 by admittance.
    const Real h = basis == LatticeBasis::impedance ? 0.5L : -0.5L;
    appendElement(dest, ea.name, (a + b) * Real(0.5));
    appendElement(dest, "M" + ea.name, (b - a) * h);
}

// One arm's value kept, the half difference as a separate element.
void appendUncoupledPair(const LatticeElement& ea, const LatticeElement& eb, LatticeRealization& dest,
                         LatticeBasis basis) {
    const char letter = ea.name[0];
    Complex x = elementValue(ea);
    Complex y = elementValue(eb);
    // For C and G in the admittance basis both swaps apply and cancel, so x, the value kept, is
    // arm a's again.
    if (letter != 'L' && letter != 'R') std::swap(x, y);
    if (basis == LatticeBasis::admittance) std::swap(x, y);
    appendElement(dest, ea.name, x);
    appendElement(dest, std::string(1, letter) + "M" + ea.name.substr(1), (y - x) * Real(0.5));
}

// The elements of the longer arm that have no partner, doubled.
void appendTail(const LatticeRealization& longer, int from, LatticeRealization& dest) {
    for (int j = from; j <= longer.count; ++j) {
        const LatticeElement& e = longer.element[j];
        appendElement(dest, e.name, elementValue(e) * Real(2));
    }
}

}  // namespace

void buildUnbalancedLattice(UnbalancedKind kind, const LatticeRealization& a, const LatticeRealization& b,
                            LatticeRealization& dest, LatticeBasis basis) {
    // dest has to be distinct from a and b: clearing its count would empty an arm still to be
    // read.
    dest.count = 0;
    const int paired = std::min(a.count, b.count);
    for (int k = 1; k <= paired; ++k) {
        const LatticeElement& ea = a.element[k];
        const LatticeElement& eb = b.element[k];
        // Two empty names would compare equal, so they are refused explicitly; the digits after
        // the letter are not compared.
        if (eb.name.empty() || ea.name.empty() || eb.name[0] != ea.name[0]) {
            highlightOut << "[*] As duas imitâncias näo säo da mesma forma (?!)";
            highlightOut.endLine();
            abortFlag = true;
            return;
        }
        if (kind == UnbalancedKind::withCouplings) {
            appendCoupledPair(ea, eb, dest, basis);
        } else {
            appendUncoupledPair(ea, eb, dest, basis);
        }
    }
    if (a.count > b.count) {
        appendTail(a, b.count + 1, dest);
    } else {
        appendTail(b, a.count + 1, dest);
    }
}

}  // namespace tabelor
