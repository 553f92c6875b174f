#pragma once
// One half of the alternating optimization of K(jw)/ε = α·A(w)/Br(w): the
// polynomial A of one side is improved with the other side's polynomial B held
// fixed (Br is B with its coefficients reversed), so that α·A/Br takes its
// prescribed value at each of its extrema in 0 ≤ w < 1 and A(1) = 1.

#include "common/approx/approximation_order.h"
#include "common/approx/settle_check.h"
#include "common/approx/unattended_limit.h"
#include "common/poly/polynomial.h"

#include <cstdint>
#include <functional>

namespace approx {

/// The warnings of an extremum root that is not a real u ≥ 0, as a program words them.
struct ExtremumWarnings {
    const char* imprecise;  ///< a complex root, or one the reduced polynomial does not have
    const char* invalid;    ///< a negative root
};

struct SideSettings {
    int n = 0;                          ///< the order: A of degree n
    int m = 0;                          ///< zeros of A at the origin
    Real alpha = 0;
    SettleTest settle;
    /// Iterations on this side before the other one; compared for equality after
    /// each increment of a 16-bit count, so 0 or less runs until the side settles
    /// (or the count wraps).
    std::int16_t iterationLimit = 1;
    ExtremumWarnings warnings{};
    std::function<bool()> keyWaiting = [] { return false; };  ///< ends the iterations between two of them
    /// Iterations after which a side that has not settled gives up (when
    /// iterationLimit lets it run until it settles); 0: no limit. By default
    /// the limit without a keyboard.
    int stepLimit = unattendedLimit();
};

enum class SideEnd {
    completed,       ///< the iterations ended (settled, limit, or a waiting key)
    rootsGivenUp,    ///< the root finder's failure reaction gave up: A and freqs unchanged
    singularSystem,  ///< the system could not be solved: A unchanged, freqs hold the new extrema
    stepLimit,       ///< not settled within the step limit: A holds the last iterate
};

struct SideResult {
    SideEnd end = SideEnd::completed;
    bool settled = true;   ///< no iteration saw an extremum frequency move
    Real largestMove = 0;  ///< the largest move of an extremum frequency in the last iteration
};

/// Iterates A: its extrema from A/Br, the settle test against freqs (the
/// previous frequencies on entry, the last ones found on return), the system,
/// the new A. Registers X, Y, Z, T are scratch; the root list keeps the
/// extremum roots.
[[nodiscard]] SideResult optimizeSide(Polynomial& a, const Polynomial& b, const ExtremumArray& targets,
                                      ExtremumArray& freqs, const SideSettings& settings);

}  // namespace approx
