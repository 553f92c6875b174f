#pragma once
// The commands of asym-approx that read, list, transform or plot the registers
// X = α·X(w) and Y = Yr(w).

#include "asym/state.h"

namespace asym {

void readPolynomialsCommand(AsymState& state);  ///< P: Y(w) then α·X(w), from files or the keyboard
void generateKsCommand(const AsymState& state); ///< K: F(s) and P(s), X and Y kept
void listFunctionCommand();                     ///< L: list/save X and Y
void plotCommand(AsymState& state);             ///< G: the interactive plot of K(jw)/ε
void scaleFrequencyCommand(AsymState& state);   ///< E: the passband edge moved to w = 1
void numeratorRootsCommand(const AsymState& state);    ///< X: roots of X(w), the attenuation zeros
void denominatorRootsCommand(const AsymState& state);  ///< Y: roots of Yr(w), the transmission zeros

}  // namespace asym
