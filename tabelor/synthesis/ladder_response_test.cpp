#include "tabelor/synthesis/ladder_response.h"

#include "tabelor/synthesis/chain_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace tabelor {
namespace {

/// The chain-matrix product in complex arithmetic, as the ladder's response was
/// first taken: the real-arithmetic analysis must give these bits.
Real complexPowerRatio(const TableItem& item, Real w) {
    const Complex s(0, w);
    ChainMatrix m;
    for (int k = 1; k <= item.order; ++k) {
        const Real c = item.ladderC[k], l = item.ladderL[k];
        if (k % 2 != 0) m.appendShunt(l == 0 ? s * c : Real(1) / (s * l + Real(1) / (s * c)));
        else m.appendSeries(c == 0 ? s * l : Real(1) / (Real(1) / (s * l) + s * c));
    }
    return terminatedPowerRatio(m, item.rg, item.rl);
}

bool sameBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0 || (std::isnan(a) && std::isnan(b)); }

// Ladders of random elements (tanks and plain branches, values over twelve
// decades, terminations that vanish or are infinite) analysed at frequencies
// over twelve decades and at a tank's exact resonance: the same bits as the
// complex chain-matrix product, the certificate's figures with them.
TEST(LadderResponse, RealArithmeticGivesTheComplexProductsBits) {
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> decade(-6, 6), unit(0, 1);
    const auto value = [&] { return static_cast<Real>(std::pow(10.0, decade(random))); };
    int compared = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        TableItem item;
        item.order = static_cast<std::int16_t>(1 + trial % 21);
        for (int k = 1; k <= item.order; ++k) {
            item.ladderC[k] = value();
            item.ladderL[k] = value();
            if (unit(random) < 0.5) (k % 2 != 0 ? item.ladderL[k] : item.ladderC[k]) = 0;
        }
        item.rg = trial % 97 == 0 ? 0 : value();
        item.rl = trial % 89 == 0 ? std::numeric_limits<Real>::infinity() : value();
        std::vector<Real> frequencies{value(), value(), value()};
        // A branch at its resonance: the complex arithmetic's infinities decide there.
        if (item.ladderL[1] != 0) frequencies.push_back(1 / std::sqrt(item.ladderL[1] * item.ladderC[1]));
        for (const Real w : frequencies) {
            const Real expected = complexPowerRatio(item, w), found = ladderPowerRatio(item, w);
            EXPECT_TRUE(sameBits(found, expected)) << "order " << item.order << " w " << w << ": " << found << " vs "
                                                   << expected;
            ++compared;
        }
    }
    EXPECT_GT(compared, 9000);
}

}  // namespace
}  // namespace tabelor
