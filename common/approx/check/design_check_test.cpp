#include "common/approx/check/design_check.h"

#include "common/approx/classical/alternation.h"
#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/console/scripted_console.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

namespace {

using approx::DesignFault;
using approx::ExtremumArray;

struct Specification {
    int n, px, py;
    Real amax, amin;
};

approx::DesignSpecification specificationOf(const Specification& s) {
    approx::DesignSpecification spec;
    spec.order = s.n;
    spec.xOriginZeros = s.px;
    spec.yOriginZeros = s.py;
    spec.alpha = approx::epsilonAlpha(s.amax, s.amin, approx::DecibelExponent::timesOneTenth)->alpha;
    approx::setDefaultExtremumTargets(approx::extremumCount(s.n, s.px), spec.xTargets);
    approx::setDefaultExtremumTargets(approx::extremumCount(s.n, s.py), spec.yTargets);
    return spec;
}

/// The product form's optimization of the design asked for, to its end.
approx::FactoredState factoredDesign(const approx::DesignSpecification& spec) {
    approx::FactoredState state = approx::initialFactoredState(spec.order, spec.xOriginZeros, spec.yOriginZeros);
    approx::FactoredSettings settings;
    settings.settle = {1e-11L, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
    EXPECT_EQ(approx::optimizeFactored(spec, state, settings).end, approx::FactoredEnd::converged);
    return state;
}

/// The coefficient form's alternation of the design asked for; its X and Y.
struct CoefficientDesign {
    Polynomial x, y;
    bool settled = false;
};
CoefficientDesign coefficientDesign(const approx::DesignSpecification& spec) {
    CoefficientDesign d;
    d.x = approx::chebyshevStart(spec.order, spec.xOriginZeros);
    d.y = approx::chebyshevStart(spec.order, spec.yOriginZeros);
    ExtremumArray xFreqs{}, yFreqs{};
    xFreqs.fill(1);
    yFreqs.fill(1);
    approx::AlternationSettings settings;
    for (approx::SideSettings* side : {&settings.x, &settings.y}) {
        side->n = spec.order;
        side->alpha = spec.alpha;
        side->settle = {1e-11L, approx::SettleComparison::moveNotAboveTolerance, {"  δ"}};
        side->warnings = {"imprecise", "invalid"};
    }
    settings.x.m = spec.xOriginZeros;
    settings.y.m = spec.yOriginZeros;
    const approx::SidePair sides{d.x, d.y, spec.xTargets, spec.yTargets, xFreqs, yFreqs};
    d.settled = approx::alternateSides(sides, settings).end == approx::AlternationEnd::settled;
    return d;
}

class DesignCheck : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program;
    ScriptedConsole console{""};
};

// Designs that converged meet their targets, in both forms, over the zero
// combinations (odd with one zero at each end, even with 0 and 2, with none,
// with 2 and 2) and up to order 21 in the product form.
TEST_F(DesignCheck, ConvergedDesignsMeetTheirTargets) {
    for (const Specification s : {Specification{3, 1, 1, 1, 40}, Specification{7, 1, 3, 0.5L, 60},
                                  Specification{8, 0, 2, 0.1L, 50}, Specification{6, 0, 0, 1, 30},
                                  Specification{8, 2, 2, 3, 40}, Specification{21, 1, 1, 3, 20},
                                  Specification{20, 0, 2, 0.1L, 100}}) {
        const approx::DesignSpecification spec = specificationOf(s);
        const approx::DesignCheck factored = approx::checkDesign(factoredDesign(spec), spec, true);
        EXPECT_TRUE(factored.met()) << s.n << " " << s.px << " " << s.py << " fault " << static_cast<int>(factored.fault);
        EXPECT_LT(factored.largestDeviation, 1e-12L) << s.n;
        if (s.n > 9) continue;
        const CoefficientDesign d = coefficientDesign(spec);
        ASSERT_TRUE(d.settled) << s.n;
        const approx::DesignCheck classical = approx::checkDesign(d.x, d.y, spec, true);
        EXPECT_TRUE(classical.met()) << s.n << " " << s.px << " " << s.py << " fault " << static_cast<int>(classical.fault);
        EXPECT_LT(classical.largestDeviation, 1e-9L) << s.n;
    }
}

// A target of 0 makes a double zero (a transmission zero on the Y side): its
// extremum is the zero itself, met to the absolute tolerance.
TEST_F(DesignCheck, AZeroTargetIsMetByADoubleZero) {
    approx::DesignSpecification spec = specificationOf({5, 1, 1, 1, 40});
    spec.yTargets[2] = 0;
    const approx::DesignCheck check = approx::checkDesign(factoredDesign(spec), spec, true);
    EXPECT_TRUE(check.met()) << static_cast<int>(check.fault);
    const CoefficientDesign d = coefficientDesign(spec);
    EXPECT_TRUE(approx::checkDesign(d.x, d.y, spec, d.settled).met());
}

// What is not the design asked for: frequencies still moving, targets other
// than those met, a side that lost its extrema, a design a few digits off.
TEST_F(DesignCheck, FindsWhatIsNotTheDesignAskedFor) {
    const approx::DesignSpecification spec = specificationOf({9, 1, 1, 1, 60});
    const approx::FactoredState design = factoredDesign(spec);

    EXPECT_EQ(approx::checkDesign(design, spec, false).fault, DesignFault::notSettled);

    approx::DesignSpecification otherTargets = spec;
    otherTargets.yTargets[3] = 1.01L;
    const approx::DesignCheck missed = approx::checkDesign(design, otherTargets, true);
    EXPECT_EQ(missed.fault, DesignFault::targetMissed);
    EXPECT_EQ(missed.side, approx::Side::y);
    EXPECT_EQ(missed.extremum, 3);

    // Four digits off: one zero of X moved by 1E-4 of itself.
    approx::FactoredState off = design;
    off.x.zeros[1] = approx::unitPoint(off.x.zeros[1].value() * (1 + 1e-4L));
    EXPECT_EQ(approx::checkDesign(off, spec, true).fault, DesignFault::targetMissed);

    // X = w⁹: no zero left, so no extremum in the passband.
    const Polynomial x = poly({0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    const CoefficientDesign d = coefficientDesign(spec);
    const approx::DesignCheck lost = approx::checkDesign(x, d.y, spec, true);
    EXPECT_EQ(lost.fault, DesignFault::extremumCount);
    EXPECT_EQ(lost.side, approx::Side::x);
    EXPECT_EQ(lost.expected, 4);
    EXPECT_NE(lost.found, 4);
}

// Even order without a zero at the origin: X(w) = P(u) with two of its zeros
// complex, (u − 0.3)·((u − 0.7)² + 0.04), has one extremum fewer than its
// degree asks (u = 0 and one between 0.3 and 1), which the count refuses.
TEST_F(DesignCheck, ComplexZerosLeaveTooFewExtrema) {
    const approx::DesignSpecification spec = specificationOf({6, 0, 2, 1, 40});
    const CoefficientDesign d = coefficientDesign(spec);
    ASSERT_TRUE(approx::checkDesign(d.x, d.y, spec, true).met());
    const Real scale = 1 / (1 - 1.7L + 0.95L - 0.159L);
    const Polynomial x = poly({-0.159L * scale, 0, 0.95L * scale, 0, -1.7L * scale, 0, scale});
    const approx::DesignCheck check = approx::checkDesign(x, d.y, spec, true);
    EXPECT_EQ(check.fault, DesignFault::extremumCount) << static_cast<int>(check.fault);
    EXPECT_EQ(check.expected, 3);
    EXPECT_LT(check.found, 3);
}

}  // namespace
