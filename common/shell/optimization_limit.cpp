/*
 * Chooses the pair limit from inputIsTerminal at each call and stores nothing here.
 */
#include "common/shell/optimization_limit.h"

#include "common/approx/unattended_limit.h"
#include "common/console/key_input.h"

namespace shell {

int optimizationLimit() { return inputIsTerminal() ? 0 : approx::unattendedPairLimit; }

}  // namespace shell
