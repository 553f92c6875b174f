#pragma once
// The four-register stack of the toolbox, used like a stack calculator with X
// on top: two-operand operations combine Y and X into X and drop the stack.

#include "common/numeric/real.h"
#include "common/poly/toolbox.h"

void pushRegisters();
void dropRegisters();
void addRegisters();
void negateX();
void subtractRegisters();
void multiplyRegisters();
void multiplyXByVariable();
void scaleX(Real r);
void differentiateX();
void chebyshevX(int n);
