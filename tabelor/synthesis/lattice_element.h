#pragma once
// Appending named complex elements to a LatticeRealization.

#include "tabelor/model/table.h"
#include "tabelor/synthesis/complex_value.h"

#include <string>

namespace tabelor {

/// Appends {name, Re value, Im value}; more than 61 elements is an internal error.
void appendElement(LatticeRealization& r, const std::string& name, Complex value);

/// The element's value as a complex number.
inline Complex elementValue(const LatticeElement& e) { return Complex(e.value, e.imagValue); }

}  // namespace tabelor
