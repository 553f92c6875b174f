/*
 * Appends one named complex element to a 1-based list: the count rises before the store, so
 * element[0] is never written here.
 */
#include "tabelor/synthesis/lattice_element.h"

#include "common/console/termination.h"

namespace tabelor {

void appendElement(LatticeRealization& r, const std::string& name, Complex value) {
    if (r.count >= maxLatticeElements) internalError("appendElement: mais de 61 elementos");
    ++r.count;
    LatticeElement& e = r.element[r.count];
    e.name = name;
    e.value = value.real();
    e.imagValue = value.imag();
}

}  // namespace tabelor
