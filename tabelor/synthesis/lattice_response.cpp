#include "tabelor/synthesis/lattice_response.h"

#include "tabelor/synthesis/lattice_element.h"

namespace tabelor {

namespace {

using C = std::complex<Real>;

}  // namespace

bool impedanceFamily(const LatticeElement& e) { return !e.name.empty() && (e.name[0] == 'L' || e.name[0] == 'R'); }
bool termInS(const LatticeElement& e) { return !e.name.empty() && (e.name[0] == 'L' || e.name[0] == 'C'); }

C armImmittance(const LatticeRealization& arm, C s) {
    // From the last level back to the first.
    C value = 0;
    bool deepest = true;
    int k = arm.count;
    while (k >= 1) {
        const bool family = impedanceFamily(arm.element[k]);
        C level = 0;
        while (k >= 1 && impedanceFamily(arm.element[k]) == family) {
            const LatticeElement& e = arm.element[k];
            level += termInS(e) ? elementValue(e) * s : elementValue(e);
            --k;
        }
        value = deepest ? level : level + Real(1) / value;
        deepest = false;
    }
    return value;
}

C latticeTransfer(const TableItem& item, Real w) {
    const C s(0, w);
    const C c = item.order % 2 != 0 ? C(1, 0) : C(0, -1);
    // An arm without elements holds no pole: its term of P/E is 0.
    const auto reciprocal = [&s](const LatticeRealization& arm) { return arm.count == 0 ? C(0) : Real(1) / armImmittance(arm, s); };
    return (reciprocal(item.lattice[1]) - reciprocal(item.lattice[2])) / c;
}

}  // namespace tabelor
