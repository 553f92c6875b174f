#include "common/poly/pseudorandom.h"

#include "common/poly/toolbox.h"

namespace {

// A 64-bit linear congruential generator (full period 2^64, Knuth's MMIX
// constants); the high 32 bits are the well-mixed ones and make the result.
constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint64_t increment = 1442695040888963407ULL;
constexpr std::uint64_t startingState = 0;

}  // namespace

Real uniformRandom() {
    std::uint64_t& state = toolbox.randomState;
    state = state * multiplier + increment;
    // 32 bits over 2^32: exact in an 80-bit real and always below 1.
    return static_cast<Real>(state >> 32) / 4294967296.0L;
}

void resetUniformRandom() { toolbox.randomState = startingState; }
