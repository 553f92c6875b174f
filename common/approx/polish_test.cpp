#include "common/approx/polish.h"

#include "common/approx/check/design_check.h"
#include "common/approx/classical/alternation.h"
#include "common/approx/closed_form/closed_form_start.h"
#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/console/scripted_console.h"
#include "testing/extrema_found_again.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

#include <string>

namespace approx {
namespace {

using testing_support::Wide;

std::vector<Wide> exactZeros(const FactoredSide& a) {
    std::vector<Wide> z;
    for (const AnchoredPoint& p : a.zeros) z.push_back(Wide(p.anchor) + Wide(p.offset));
    return z;
}

/// The largest |α·A/Br − target| of either side at its extrema found again
/// from the zeros at 50 digits, independently of the iterations.
Real targetError(const FactoredState& s, const DesignSpecification& spec) {
    Real largest = 0;
    const auto side = [&](const FactoredSide& a, const FactoredSide& b, const ExtremumArray& targets) {
        const auto found = testing_support::sideExtremaFoundAgain(exactZeros(a), a.originZeros, exactZeros(b), Wide(spec.alpha));
        EXPECT_EQ(found.w.size(), a.zeros.size());
        for (std::size_t k = 0; k < found.values.size(); ++k)
            largest = std::max(largest, static_cast<Real>(abs(found.values[k] - targets[k + 1])));
    };
    side(s.x, s.y, spec.xTargets);
    side(s.y, s.x, spec.yTargets);
    return largest;
}

struct Transitional {
    int n, px, py;
    Real amax, amin;
    std::vector<Real> x, y;
};

/// The classical alternation from the Chebyshev start until it settles (1E-11).
std::optional<FactoredState> classicalDesign(const DesignSpecification& spec) {
    Polynomial x = chebyshevStart(spec.order, spec.xOriginZeros), y = chebyshevStart(spec.order, spec.yOriginZeros);
    ExtremumArray xFreqs{}, yFreqs{};
    xFreqs.fill(1);
    yFreqs.fill(1);
    AlternationSettings settings;
    for (SideSettings* side : {&settings.x, &settings.y}) {
        side->n = spec.order;
        side->alpha = spec.alpha;
        side->settle = {1e-11L, SettleComparison::moveNotAboveTolerance, {"δ"}};
        side->warnings = {"imprecise", "invalid"};
    }
    settings.x.m = spec.xOriginZeros;
    settings.y.m = spec.yOriginZeros;
    settings.pairLimit = 2000;
    const AlternationResult result =
        alternateSides({x, y, spec.xTargets, spec.yTargets, xFreqs, yFreqs}, settings);
    EXPECT_EQ(result.end, AlternationEnd::settled);
    return factoredStateOf(x, y, xFreqs, yFreqs, spec);
}

// Transitional targets and zero counts without a closed form: the classical
// iteration settles at 1E-11 with its targets met to 3.7E-12 … 4.9E-11 at the
// extrema found again at 50 digits; the polish takes its zeros from there to
// the floor of 80 bits (1.1E-19 … 2.3E-19 over these designs, 1E-18 asked).
TEST(Polish, ATransitionalDesignReachesTheFloor) {
    ProgramScope program;
    ScriptedConsole console("");
    const Transitional cases[] = {
        {7, 1, 1, 0.5L, 60, {-0.5L, 0.9L, -1}, {-1, 0.7L, -1}},
        {9, 1, 1, 1, 50, {0.6L, -0.8L, 0.9L, -1}, {1.2L, -1.1L, 1.05L, -1}},
        {6, 0, 2, 1, 50, {-0.4L, 0.8L, -1}, {0.9L, -1}},
        {7, 3, 1, 0.5L, 50, {1, -1}, {-1, 1, -1}},
    };
    for (const Transitional& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " px " + std::to_string(c.px) + " py " + std::to_string(c.py));
        DesignSpecification spec{c.n, c.px, c.py, epsilonAlpha(c.amax, c.amin, DecibelExponent::divideByTen)->alpha};
        for (std::size_t k = 0; k < c.x.size(); ++k) spec.xTargets[k + 1] = c.x[k];
        for (std::size_t k = 0; k < c.y.size(); ++k) spec.yTargets[k + 1] = c.y[k];
        const auto classical = classicalDesign(spec);
        ASSERT_TRUE(classical);
        const auto polished = polishedDesign(spec, *classical, polishSettings(1e-11L, [] { return false; }));
        ASSERT_TRUE(polished);
        EXPECT_GT(targetError(*classical, spec), 1e-14L);
        EXPECT_LT(targetError(*polished, spec), 1e-18L);
    }
}

// A closed form the check accepts stands as it is; targets that do not
// alternate leave no brackets for the classical zeros (nothing to polish).
TEST(Polish, TheClosedFormStandsAndUnbracketedZerosAreRefused) {
    const Real alpha = epsilonAlpha(0.5L, 60, DecibelExponent::divideByTen)->alpha;
    const DesignSpecification spec{9, 1, 1, alpha, {0, 1, -1, 1, -1}, {0, 1, -1, 1, -1}};
    const FactoredState closed = closedFormState(*closedFormStart(9, 1, 1, alpha), 1, 1);
    const auto accepted = acceptedClosedForm(spec, closed, polishSettings(1e-11L, [] { return false; }));
    ASSERT_TRUE(accepted);
    for (std::size_t i = 0; i < closed.x.zeros.size(); ++i) EXPECT_EQ(accepted->x.zeros[i].offset, closed.x.zeros[i].offset);

    const Polynomial x = expandedPolynomial(closed.x, 9), y = expandedPolynomial(closed.y, 9);
    ExtremumArray freqs = extremumFrequencies(closed.xExtrema);
    DesignSpecification crowded = spec;
    crowded.xTargets = {0, -1, -1, 1, -1};
    freqs[2] = freqs[1];  // two extrema where one is
    EXPECT_FALSE(factoredStateOf(x, y, freqs, extremumFrequencies(closed.yExtrema), crowded));
}

}  // namespace
}  // namespace approx
