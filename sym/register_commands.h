#pragma once
// The commands of sym-approx that read, list, transform or plot the registers
// X = α·Q(w) and Y = Qr(w).

#include "sym/state.h"

namespace sym {

void readPolynomialCommand(SymState& state);  ///< P: X from a file or the keyboard, Y = Qr
void listNumeratorCommand();                ///< Q: list/save X
void listFunctionCommand();                 ///< L: list/save X and Y
void generateKsCommand(const SymState& state);  ///< K: F(s) and P(s), X and Y kept
void plotCommand(SymState& state);          ///< G: the interactive plot of K(jw)/ε
void scaleFrequencyCommand(SymState& state);  ///< E: the passband edge moved to w = 1
void rootsCommand(const SymState& state);   ///< R: roots of Q(w)

}  // namespace sym
