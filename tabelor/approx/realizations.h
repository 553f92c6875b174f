#pragma once
// The ladder and the lattices of a computed item, on the narrowest real that
// keeps their digits. The 80-bit arithmetic (from the item's own
// polynomials and roots) comes first and stands wherever it keeps them; a
// trial extraction, its messages held back, tells whether it does (see
// precision_check.h). Where it does not, the extraction runs on the pair real
// and then on the 100-digit real, from the item's F and P with its poles and
// zeros polished there. The user's options (the listed details, the zeros
// asked for) apply to the extraction that is kept, which alone is shown.

#include "common/numeric/precise_real.h"
#include "tabelor/approx/polished_roots.h"
#include "tabelor/approx/precise_item.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "tabelor/synthesis/ladder.h"

namespace tabelor {

/// The realizations the parameters ask for, of an item whose F, P, E, poles and
/// zeros the 80-bit steps computed (rootsPolished: then replaced by the
/// polished ones of roots). A realization that failed is left empty.
void realizeComputedItem(TableItem& item, const Parameters& params, ZeroOrder zeroOrder, PolishedRoots& roots,
                         bool rootsPolished);

/// The realizations the parameters ask for, extracted on the 100-digit real
/// from a design's wide inputs (a design held by its zeros).
void realizeWideItem(TableItem& item, const WideRealization<numeric::PreciseReal>& wide, const Parameters& params,
                     ZeroOrder zeroOrder);

}  // namespace tabelor
