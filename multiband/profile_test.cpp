// multiband-approx's way with the toolbox: the root finder retries by itself.

#include "multiband/profile.h"

#include "common/console/scripted_console.h"
#include "common/poly/pseudorandom.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "testing/stalling_polynomial.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::expectRootsOfXToTheFourthPlusOne;
using testing_support::xToTheFourthPlusOne;

// Checks that a stalled Bairstow iteration on x⁴ + 1 recovers under the multiband profile without
// a key being read. The fixture loads the polynomial into regX, the ProgramScope selects the
// profile's stall reaction, and the roots are read back from the global rootList.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BairstowFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        regX = xToTheFourthPlusOne();
    }
};

TEST_F(BairstowFailureTest, MultibandRetriesWithoutAQuestionAndRepeatsRunByRun) {
    ProgramScope program(multiband::toolboxProfile());
    auto run = [] {
        // The retry draws its new u and v from uniformRandom, so without this reset the second run
        // would start from another factor.
        resetUniformRandom();
        ScriptedConsole console("");
        rootList = RootList{};
        EXPECT_EQ(findRootsBairstow(), RootFinding::found);
        return console.output();
    };
    const std::string first = run();
    // One stall only: 1e-13 times ten gives 1e-12, and the next attempt converges.
    EXPECT_EQ(first, "Problemas de convergência.\nTolerancia reduzida para  1.00000000000000E-0012\n");
    EXPECT_TRUE(rootsFound);
    expectRootsOfXToTheFourthPlusOne();
    EXPECT_EQ(toolboxSettings.rootTolerance, 1e-13L) << "the parameter is not changed, only the working copy";
    // Copied because the second run clears and refills rootList.
    const RootList firstRoots = rootList;
    EXPECT_EQ(run(), first) << "the same starting state gives the same run";
    EXPECT_EQ(rootList.re, firstRoots.re);
    EXPECT_EQ(rootList.im, firstRoots.im);
}

}  // namespace
