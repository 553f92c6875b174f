#include "tabelor/approx/realizations.h"

#include "common/approx/pair_real.h"
#include "common/console/console.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/precision_check.h"
#include "tabelor/synthesis/lattice.h"

#include <functional>

namespace tabelor {

namespace {

bool latticesAsked(const Parameters& params) {
    return params.realizeLattice || params.realizeCoupledLattice || params.realizeUncoupledLattice;
}

/// One way of extracting the realizations into an item: on 80 bits from the
/// item itself, or on a wide real from inputs computed there. Each writes a
/// "[*] " line and sets abortFlag on failure, as the syntheses do.
struct Tier {
    std::function<void(TableItem&, const LadderOptions&)> ladder;
    std::function<void(TableItem&, LatticeBasis)> lattices;
};

Tier describedTier() {
    return Tier{
        [](TableItem& item, const LadderOptions& options) { synthesizeLadder(item, options); },
        [](TableItem& item, LatticeBasis basis) { synthesizeLattice(item, basis); },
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
    return Tier{ladder, lattices};
}

/// The ladder by the tier; false, with its elements cleared, when it failed.
bool realizeLadder(const Tier& tier, TableItem& item, const LadderOptions& options) {
    abortFlag = false;
    tier.ladder(item, options);
    const bool realized = !abortFlag;
    if (!realized) {
        for (int s = 1; s <= item.order; ++s) {
            item.ladderC[s] = 0;
            item.ladderL[s] = 0;
        }
    }
    abortFlag = false;
    return realized;
}

/// The lattices by the tier; on failure they are left empty.
void realizeLattices(const Tier& tier, TableItem& item, const Parameters& params) {
    abortFlag = false;
    tier.lattices(item, latticeBasis(params.latticeByImpedance));
    if (abortFlag) {
        for (int r = 1; r <= 4; ++r) item.lattice[r].count = 0;
    }
    abortFlag = false;
}

LadderOptions ladderOptions(const Parameters& params, ZeroOrder zeroOrder) {
    return LadderOptions{.listDetails = params.listLadderDetails, .zeroOrder = zeroOrder};
}

/// What the user asked for, by the tier, shown as it is extracted.
void realizeAsked(const Tier& tier, TableItem& item, const Parameters& params, ZeroOrder zeroOrder) {
    if (params.realizeLadder) realizeLadder(tier, item, ladderOptions(params, zeroOrder));
    if (latticesAsked(params)) realizeLattices(tier, item, params);
}

/// An extraction by one tier on a copy of the item, with its messages held: the
/// ladder always (it tells whether the digits were kept), the lattices when asked.
struct Trial {
    TableItem item;
    bool ladderRealized = false;
    HeldOutput ladderOutput, latticeOutput;
};

Trial trialOf(const Tier& tier, const TableItem& item, const Parameters& params) {
    Trial trial{item};
    {
        HoldOutput hold(trial.ladderOutput);
        trial.ladderRealized = realizeLadder(tier, trial.item, LadderOptions{});
    }
    if (latticesAsked(params)) {
        HoldOutput hold(trial.latticeOutput);
        realizeLattices(tier, trial.item, params);
    }
    return trial;
}

bool keptDigits(const Trial& trial) { return realizationsKeptDigits(trial.item, trial.ladderRealized); }

/// The trial's results and messages, for what the user asked; the ladder
/// again, shown, where its options need the keyboard.
void keepTrial(const Trial& trial, const Tier& tier, TableItem& item, const Parameters& params, ZeroOrder zeroOrder) {
    if (params.realizeLadder) {
        const LadderOptions options = ladderOptions(params, zeroOrder);
        if (options.listDetails || options.zeroOrder == ZeroOrder::asked) {
            realizeLadder(tier, item, options);
        } else {
            item.rg = trial.item.rg;
            item.rl = trial.item.rl;
            item.ladderC = trial.item.ladderC;
            item.ladderL = trial.item.ladderL;
            trial.ladderOutput.show();
        }
    }
    if (latticesAsked(params)) {
        item.lattice = trial.item.lattice;
        trial.latticeOutput.show();
    }
}

}  // namespace

void realizeComputedItem(TableItem& item, const Parameters& params, ZeroOrder zeroOrder) {
    if (!params.realizeLadder && !latticesAsked(params)) return;
    const Tier described = describedTier();
    const Trial describedTrial = trialOf(described, item, params);
    if (keptDigits(describedTrial)) {
        keepTrial(describedTrial, described, item, params, zeroOrder);
        return;
    }
    if (const auto pair = realizationInputs<approx::PairReal>(item)) {
        const Tier tier = wideTier(*pair);
        const Trial trial = trialOf(tier, item, params);
        // A ladder that fails on both reals does not exist (no resistive
        // terminations, a zero it cannot create): no wider real will make one.
        const bool noLadder = !describedTrial.ladderRealized && !trial.ladderRealized;
        if (noLadder || keptDigits(trial)) {
            keepTrial(trial, tier, item, params, zeroOrder);
            return;
        }
    }
    if (const auto wide = realizationInputs<approx::PreciseReal>(item)) {
        realizeAsked(wideTier(*wide), item, params, zeroOrder);
        return;
    }
    // The poles would not polish on a wide real: the 80-bit results are what there is.
    keepTrial(describedTrial, described, item, params, zeroOrder);
}

void realizeWideItem(TableItem& item, const WideRealization<approx::PreciseReal>& wide, const Parameters& params,
                     ZeroOrder zeroOrder) {
    realizeAsked(wideTier(wide), item, params, zeroOrder);
}

}  // namespace tabelor
