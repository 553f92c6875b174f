#include "multiband/design_check.h"

#include "multiband/approximation.h"
#include "testing/multiband_designs.h"
#include "multiband/optimizer.h"
#include "multiband/profile.h"

#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

namespace multiband {
namespace {

class CheckDesign : public ::testing::Test {
protected:
    void SetUp() override {
        consoleInit();
        installToolboxProfile(toolboxProfile());
        setToolboxDefaults();
        state.parameters.showSteps = false;
        designs::applyDesign(state, designs::defaultBandpass());
        ASSERT_EQ(runOptimization(state), approx::DesignOutcome::met);
    }
    approx::DesignCheck check(const Polynomial& x, const Polynomial& y) const {
        return checkDesign(state, convertedPolynomial<numeric::PreciseReal>(x), convertedPolynomial<numeric::PreciseReal>(y));
    }
    ScriptedConsole console{""};
    MultibandState state;
};

// The converged bandpass meets its targets; the same X with its constant off
// by more than the target tolerance misses them from the first passband
// extremum on, by less it still meets them.
TEST_F(CheckDesign, TargetsWithinTheToleranceOnly) {
    EXPECT_TRUE(check(state.polyX, state.polyY).met());
    Polynomial x = state.polyX;
    x.cte *= 1 + 1e-8L;
    EXPECT_TRUE(check(x, state.polyY).met());
    x.cte = state.polyX.cte * (1 + 1e-5L);
    const approx::DesignCheck off = check(x, state.polyY);
    EXPECT_FALSE(off.met());
    EXPECT_EQ(faultLine(off), "[*] Alvo näo atingido no extremo 1 da banda 2");
    EXPECT_REAL_NEAR(off.largestDeviation, 1e-5L, 1e-7L);
}

// A passband with one zero fewer than the band is specified with has one
// extremum fewer.
TEST_F(CheckDesign, TheCountOfExtremaInEachBand) {
    Band& pass = state.band(2);
    pass.factor.degree = 4;
    pass.factor.a = {0.09L * 0.81L, 0, -(0.09L + 0.81L), 0, 1};  // zeros at w = 0.3, 0.9
    buildXY(state);
    pass.factor.degree = 6;  // the band's zero count still says 3
    EXPECT_EQ(faultLine(check(state.polyX, state.polyY)), "[*] Extremos a menos na banda 2");
}

}  // namespace
}  // namespace multiband
