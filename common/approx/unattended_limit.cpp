/*
 * Chooses the limit by where keys come from: 0 at a terminal, otherwise 10 · 6454 = 64540.
 */
#include "common/approx/unattended_limit.h"

#include "common/console/key_input.h"

namespace approx {

int unattendedLimit() { return inputIsTerminal() ? 0 : unattendedPairLimit; }

}  // namespace approx
