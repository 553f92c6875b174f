#pragma once
// Denormalization of the ladder: the listing of one item scales it to an
// impedance level and a frequency, lists the element values and may save them
// (a SPICE netlist when the name ends in .cir or .sp).

#include "common/numeric/real.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

#include <string>
#include <vector>

namespace tabelor {

/// frequencyFactor·2·π in Hz, frequencyFactor otherwise, 1 without denormalization.
Real frequencyScale(const DenormalizationSettings& settings);

/// One element of a ladder: a termination (position 0) or a section's C or L.
struct LadderElement {
    char kind = 'R';   ///< 'R', 'C' or 'L'
    int section = 0;   ///< 1..order from the generator; 0 for the terminations
    bool load = false; ///< for R: the load (Rl) instead of the generator (Rg)
    Real value = 0;
};

/// Rg, Rl, then for each section its C and its L where they are not 0, scaled:
/// R·z, C/z/f, L·z/f.
std::vector<LadderElement> scaledLadder(const TableItem& item, Real impedanceFactor, Real frequencyScale);

/// Scales of the listed elements (R by z, L by z/f, C by 1/(z·f)) from 10^20
/// up would print values near 1 with more integer digits than the 19 an
/// 80-bit real carries; scales below 10^−decimals print them as zeros.
inline constexpr Real largestListedScale = 1e20L;

/// Why one scale of the elements cannot be listed with these decimals, or "".
std::string elementScaleProblem(Real scale, int decimals);

/// Why the factors cannot denormalize this item's ladder: a scale of R, L or
/// C out of elementScaleProblem's bounds, or a scaled element that would not
/// be a finite normal real; "" when they can.
std::string denormalizationProblem(const TableItem& item, const DenormalizationSettings& settings, int decimals);

/// The dialog, the listing and the save offer of one computed item (nothing
/// when realizeLadder is off); the answers stay in settings for the next item.
void denormalizeLadder(const TableItem& item, const Parameters& params, DenormalizationSettings& settings);

/// The element file: "RG ", "RL ", then "C1 ", "L2 "... and the values; false,
/// after its "[*] Erro ao gravar" line, when it could not be saved.
bool writeElementFile(const std::string& path, const std::vector<LadderElement>& ladder);

/// Whether a file name asks for a SPICE netlist (ends in .cir or .sp, any case).
bool isNetlistName(const std::string& path);

}  // namespace tabelor
