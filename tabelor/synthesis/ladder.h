#pragma once
// The doubly terminated LC ladder of a computed item: Z22 = g·(Ee+Fe)/(Eo+Fo)
// seen from the load, peeled off section by section from the load end.

#include "common/numeric/pair_real.h"
#include "common/numeric/precise_real.h"
#include "common/poly/polynomial.h"
#include "tabelor/model/table.h"

#include <array>

namespace tabelor {

/// The order in which the finite transmission zeros are created: by the fixed
/// rule (the highest first, the lowest in the middle of the ladder), or as the
/// user chooses at each step that is not a tank.
enum class ZeroOrder { automatic, asked };

struct LadderOptions {
    bool listDetails = false;  ///< list Z22 and every section as it is extracted
    ZeroOrder zeroOrder = ZeroOrder::automatic;
};

/// What the ladder is built from and what it fills, on reals of type T: the
/// polynomials E, F, P of the item with their constants and its transmission
/// zeros as the item sorts them; rg, rl and the elements of sections 1..n
/// (section 1 next to rg).
template <class T>
struct LadderNetwork {
    int order = 0;
    BasicPolynomial<T> e, f, p;
    std::array<T, maxPolynomialDegree + 1> zeroRe{}, zeroIm{};
    T rg = 0, rl = 0;
    std::array<T, maxPolynomialDegree + 1> capacitance{}, inductance{};
};

/// Fills rg, rl, ladderC[1..n] and ladderL[1..n] of the item. On failure
/// writes a "[*] " line, sets abortFlag and returns at once.
void synthesizeLadder(TableItem& item, const LadderOptions& options);

/// The same synthesis on a wide real, for a design that 80 bits cannot carry
/// through the extraction (it loses digits with the order and the sharpness).
void synthesizeLadder(LadderNetwork<numeric::PairReal>& network, const LadderOptions& options);
void synthesizeLadder(LadderNetwork<numeric::PreciseReal>& network, const LadderOptions& options);

}  // namespace tabelor
