#include "tabelor/approx/realizations.h"

#include "common/console/held_output.h"
#include "common/numeric/pair_real.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/certificate.h"
#include "tabelor/approx/poles_and_e.h"
#include "tabelor/approx/polished_roots.h"
#include "tabelor/approx/precision_check.h"
#include "tabelor/synthesis/lattice.h"

#include <functional>
#include <optional>
#include <string>

namespace tabelor {

namespace {

bool latticesAsked(const Parameters& params) {
    return params.realizeLattice || params.realizeCoupledLattice || params.realizeUncoupledLattice;
}

LadderOptions ladderOptions(const Parameters& params, ZeroOrder zeroOrder) {
    return LadderOptions{.listDetails = params.listLadderDetails, .zeroOrder = zeroOrder};
}

/// One way of extracting the realizations into an item: in 80 bits from an
/// item's own polynomials and roots (the item itself, or a copy with its
/// poles, E and zeros polished), or on a wide real from inputs computed there.
/// Each writes a "[*] " line and sets abortFlag on failure, as the syntheses do.
struct Tier {
    std::function<void(TableItem&, const LadderOptions&)> ladder;
    std::function<void(TableItem&, LatticeBasis)> lattices;
    const TableItem* base = nullptr;  ///< what an extraction starts from; nullptr: the item itself
    bool polishedRoots = false;       ///< built from the polished poles, E and zeros
};

Tier itemTier(const TableItem* base = nullptr) {
    return Tier{
        [](TableItem& item, const LadderOptions& options) { synthesizeLadder(item, options); },
        [](TableItem& item, LatticeBasis basis) { synthesizeLattice(item, basis); },
        base,
        base != nullptr,
    };
}

template <class T>
Tier wideTier(const WideRealization<T>& wide) {
    const auto ladder = [&wide](TableItem& item, const LadderOptions& options) {
        LadderNetwork<T> network;
        network.order = item.order;
        network.e = wide.poles.e;
        network.f = wide.f;
        network.p = wide.p;
        network.zeroRe = wide.zeroRe;
        network.zeroIm = wide.zeroIm;
        synthesizeLadder(network, options);
        item.rg = static_cast<Real>(network.rg);
        item.rl = static_cast<Real>(network.rl);
        for (int s = 0; s <= maxPolynomialDegree; ++s) {
            item.ladderC[s] = static_cast<Real>(network.capacitance[s]);
            item.ladderL[s] = static_cast<Real>(network.inductance[s]);
        }
    };
    const auto lattices = [&wide](TableItem& item, LatticeBasis basis) {
        LatticeInput<T> input;
        input.order = item.order;
        input.eDegree = wide.poles.e.degree;
        input.p = wide.p;
        input.poleRe = wide.poles.re;
        input.poleIm = wide.poles.im;
        synthesizeLattice(input, item.lattice, basis);
    };
    return Tier{ladder, lattices, nullptr, true};
}

/// How an extraction ended: a failure with elements that are not positive and
/// finite is one of lost digits (a wider real may avoid it), any other may be
/// the design's own (no terminations, a zero that cannot be created).
enum class Extraction { realized, failed, lostDigits };

/// The ladder by the tier; on failure its elements are cleared.
Extraction realizeLadder(const Tier& tier, TableItem& item, const LadderOptions& options) {
    abortFlag = false;
    tier.ladder(item, options);
    const bool realized = !abortFlag;
    const Extraction end = realized ? Extraction::realized
                                    : ladderElementsUsable(item) ? Extraction::failed : Extraction::lostDigits;
    if (!realized) {
        for (int s = 1; s <= item.order; ++s) {
            item.ladderC[s] = 0;
            item.ladderL[s] = 0;
        }
    }
    abortFlag = false;
    return end;
}

/// The lattices by the tier; on failure they are left empty.
Extraction realizeLattices(const Tier& tier, TableItem& item, const Parameters& params) {
    abortFlag = false;
    tier.lattices(item, latticeBasis(params.latticeByImpedance));
    const bool realized = !abortFlag;
    if (!realized) {
        for (int r = 1; r <= 4; ++r) item.lattice[r].count = 0;
    }
    abortFlag = false;
    return realized ? Extraction::realized : Extraction::failed;
}

/// What the user asked for, by the tier, shown as it is extracted.
void realizeAsked(const Tier& tier, TableItem& item, const Parameters& params, ZeroOrder zeroOrder) {
    if (params.realizeLadder) realizeLadder(tier, item, ladderOptions(params, zeroOrder));
    if (latticesAsked(params)) realizeLattices(tier, item, params);
}

/// The tiers beyond the item's own 80-bit one, built from the polished roots when first needed.
class WideTiers {
public:
    WideTiers(PolishedRoots& roots, bool itemRootsPolished) : roots_(roots), itemRootsPolished_(itemRootsPolished) {}

    /// 80-bit arithmetic from the polished roots: where the pole finder's
    /// digits, not the extraction's, were lost (none when the item's roots are those).
    const Tier* polished() {
        if (itemRootsPolished_ || !roots_.polishedItem()) return nullptr;
        if (!polished_) polished_ = itemTier(roots_.polishedItem());
        return &*polished_;
    }
    const Tier* pair() {
        if (!roots_.pair()) return nullptr;
        if (!pair_) pair_ = wideTier(*roots_.pair());
        return &*pair_;
    }
    const Tier* precise() {
        if (!roots_.precise()) return nullptr;
        if (!precise_) precise_ = wideTier(*roots_.precise());
        return &*precise_;
    }

private:
    PolishedRoots& roots_;
    bool itemRootsPolished_;
    std::optional<Tier> polished_, pair_, precise_;
};

/// One realization (the ladder or the lattices): how to extract it by a tier
/// into an item, whether the result kept its digits,
/// and how to take it from one item into another.
struct Realization {
    std::function<Extraction(const Tier&, TableItem&)> extract;
    std::function<bool(const TableItem&, bool)> keptDigits;
    std::function<void(const TableItem&, TableItem&)> take;
};

/// An extraction by a tier, its messages held: into the item itself for the
/// item's own tier (as the other steps of the computation write into it, and for
/// nothing to copy where it stands), into a copy of what the tier starts from for the others.
struct Trial {
    std::optional<TableItem> copy;
    TableItem* result = nullptr;  ///< the item or the copy
    Extraction end = Extraction::failed;
    HeldOutput output;

    bool realized() const { return end == Extraction::realized; }
};

/// A failure's message without the numbers it names (the zero it could not
/// create, as each real rounds it) and the blanks that align them: what tells
/// one failure from another.
std::string failureWords(const HeldOutput& output) {
    std::string words;
    for (const char c : output.text()) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == ' ') continue;
        words += c;
    }
    return words;
}

Trial trialOf(const Realization& realization, const Tier& tier, TableItem& item, bool inPlace = false) {
    Trial trial;
    if (inPlace) {
        trial.result = &item;
    } else {
        trial.copy = tier.base != nullptr ? *tier.base : item;
        trial.result = &*trial.copy;
    }
    HoldOutput hold(trial.output);
    trial.end = realization.extract(tier, *trial.result);
    return trial;
}

/// The realization on the narrowest tier that keeps its digits: the item's
/// own 80-bit one, the polished roots in 80 bits, the pair real, the 100-digit real. A
/// realization that fails with the same words on the item's tier and on
/// the pair real cannot be made and stays as it failed on the item's tier. finish, when given, extracts the
/// kept tier's result again, shown (for options that need the keyboard), into
/// the item given. Returns whether the kept tier was built from polished roots.
bool realizeOnTiers(const Realization& realization, TableItem& item, WideTiers& tiers,
                    const std::function<void(const Tier&, TableItem&)>& finish) {
    const Tier own = itemTier();
    const auto settle = [&](const Trial& trial, const Tier& tier) {
        if (finish) {
            TableItem work = tier.base != nullptr ? *tier.base : item;
            finish(tier, work);
            realization.take(work, item);
        } else {
            if (trial.result != &item) realization.take(*trial.result, item);
            trial.output.show();
        }
        return tier.polishedRoots;
    };
    // The 80-bit extraction into the item: its result stays there unless a
    // wider tier's replaces it.
    const Trial first = trialOf(realization, own, item, true);
    if (realization.keptDigits(item, first.realized())) return settle(first, own);
    if (const Tier* polished = tiers.polished()) {
        const Trial second = trialOf(realization, *polished, item);
        if (realization.keptDigits(*second.result, second.realized())) return settle(second, *polished);
    }
    bool failedTwice = false;
    if (const Tier* pair = tiers.pair()) {
        const Trial third = trialOf(realization, *pair, item);
        // The same failure, in the same words, and not one of lost digits.
        failedTwice = first.end == Extraction::failed && third.end == Extraction::failed &&
                      failureWords(first.output) == failureWords(third.output);
        if (!failedTwice && realization.keptDigits(*third.result, third.realized())) return settle(third, *pair);
    }
    // A realization that fails alike in 80 bits and on the pair real cannot be
    // made: no wider real will make it.
    if (failedTwice) return settle(first, own);
    if (const Tier* precise = tiers.precise()) return settle(trialOf(realization, *precise, item), *precise);
    // The poles would not polish on a wide real: the 80-bit result is what there is.
    return settle(first, own);
}

/// E(s) formed with imaginary parts left is told only when a network built
/// from it departs from K beyond the certificate's tolerance.
void warnIfEInexact(const TableItem& item, const Parameters& params) {
    if (!lastEPossiblyInexact() || !certifyItem(item, params).warns()) return;
    highlightOut << "[*] Possível cálculo inexato do polinômio E(s)";
    highlightOut.endLine();
}

}  // namespace

void realizeComputedItem(TableItem& item, const Parameters& params, ZeroOrder zeroOrder, PolishedRoots& roots,
                         bool rootsPolished) {
    WideTiers tiers(roots, rootsPolished);
    bool polishedRootsKept = false;
    if (params.realizeLadder) {
        const LadderOptions options = ladderOptions(params, zeroOrder);
        const Realization ladder{
            [](const Tier& tier, TableItem& target) { return realizeLadder(tier, target, LadderOptions{}); },
            ladderKeptDigits,
            [](const TableItem& from, TableItem& to) {
                to.rg = from.rg;
                to.rl = from.rl;
                to.ladderC = from.ladderC;
                to.ladderL = from.ladderL;
            },
        };
        std::function<void(const Tier&, TableItem&)> finish;
        if (options.listDetails || options.zeroOrder == ZeroOrder::asked) {
            finish = [&options](const Tier& tier, TableItem& target) { realizeLadder(tier, target, options); };
        }
        polishedRootsKept = realizeOnTiers(ladder, item, tiers, finish);
    }
    if (latticesAsked(params)) {
        const Realization lattices{
            [&params](const Tier& tier, TableItem& target) { return realizeLattices(tier, target, params); },
            latticesKeptDigits,
            [](const TableItem& from, TableItem& to) { to.lattice = from.lattice; },
        };
        polishedRootsKept = realizeOnTiers(lattices, item, tiers, {}) || polishedRootsKept;
    }
    // A realization built from the polished poles, E and zeros shows them in the item too.
    if (polishedRootsKept && !rootsPolished) roots.storeInto(item);
    warnIfEInexact(item, params);
}

void realizeWideItem(TableItem& item, const WideRealization<numeric::PreciseReal>& wide, const Parameters& params,
                     ZeroOrder zeroOrder) {
    realizeAsked(wideTier(wide), item, params, zeroOrder);
    warnIfEInexact(item, params);
}

}  // namespace tabelor
