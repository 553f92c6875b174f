#include "sym/shared/root_listing.h"

#include "common/poly/polyfile.h"
#include "common/poly/polynomial.h"
#include "common/poly/roots.h"

namespace symshared {

void findAndListRoots() {
    const Polynomial asGiven = regX;
    // Only exact zeros: a small leading coefficient is a root far out, which the
    // user asked for.
    while (regX.degree > 0 && regX.a[regX.degree] == 0) --regX.degree;
    findRootsBairstow();
    listRootList();
    regX = asGiven;
}

}  // namespace symshared
