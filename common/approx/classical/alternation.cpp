/*
 * Improves the two sides in turn, each half-step reading the other side's current polynomial,
 * until a pair leaves both settled or some limit ends the run. One work object serves all
 * half-steps, so scratch storage and the record of warnings already written carry over between
 * pairs.
 */
#include "common/approx/classical/alternation.h"

#include <algorithm>

namespace approx {

namespace {

/// Whether a side's end stops the alternation, and how.
bool stops(const HalfStepResult& side, SingularSide singular, AlternationResult& result) {
    if (side.end == HalfStepEnd::rootsGivenUp) {
        result.end = AlternationEnd::rootsGivenUp;
        return true;
    }
    if (side.end == HalfStepEnd::singularSystem && singular == SingularSide::stop) {
        result.end = AlternationEnd::singularSystem;
        return true;
    }
    if (side.end == HalfStepEnd::stepLimit) {
        result.end = AlternationEnd::pairLimit;
        return true;
    }
    return false;
}

}  // namespace

AlternationResult alternateSides(const SidePair& sides, const AlternationSettings& settings) {
    AlternationResult result;
    Real smallestMove = 0;
    int pairsWithoutNewMinimum = 0;
    HalfStepWork work;
    for (;;) {
        ++result.pairs;
        const HalfStepResult x = optimizeSide(sides.x, sides.y, sides.xTargets, sides.xFreqs, settings.x, work);
        if (stops(x, settings.singularSide, result)) return result;
        const HalfStepResult y = optimizeSide(sides.y, sides.x, sides.yTargets, sides.yFreqs, settings.y, work);
        if (stops(y, settings.singularSide, result)) return result;
        // Tested before the key and the pair limit, so a pair that settles exactly at the limit
        // still returns the default end, settled.
        if (y.settled && x.settled) return result;
        if (settings.keyWaiting()) {
            result.end = AlternationEnd::interrupted;
            return result;
        }
        if (settings.pairLimit > 0 && result.pairs >= settings.pairLimit) {
            result.end = AlternationEnd::pairLimit;
            return result;
        }
        const Real move = std::max(x.largestMove, y.largestMove);
        // The first pair must set the minimum, since no move is below the initial 0. With ratio
        // 0.5 and minimum 0.08, a move of 0.05 is not below 0.04: it counts towards the stall and
        // leaves the minimum at 0.08.
        if (result.pairs == 1 || move < settings.progressRatio * smallestMove) {
            smallestMove = move;
            pairsWithoutNewMinimum = 0;
        } else if (settings.stallPairs > 0 && ++pairsWithoutNewMinimum >= settings.stallPairs) {
            result.end = AlternationEnd::stalled;
            return result;
        }
    }
}

}  // namespace approx
