/*
 * Checks the polynomial record operations first, then the same arithmetic through the register
 * stack, and last the degree limits. The registers and the toolbox settings are globals, so the
 * fixture resets them before each test and a test loads the registers it relies on. Results that
 * are exact in binary are compared with EXPECT_EQ; values that involve rounding get a bound scaled
 * to their size.
 */
#include "common/poly/polynomial.h"

#include "common/console/scripted_console.h"
#include "common/poly/registers.h"
#include "testing/toolbox.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Entries above the degree are left out, so stale ones cannot fail a comparison; degree −1 gives
// an empty vector.
std::vector<Real> coefficientsOf(const Polynomial& p) {
    return std::vector<Real>(p.a.begin(), p.a.begin() + p.degree + 1);
}

class PolynomialTest : public ::testing::Test {
protected:
    void SetUp() override { resetToolbox(); }
    ProgramScope program;
};

// ---------------------------------------------------------------------------
// Record operations

struct TrimCase {
    const char* name;
    Polynomial input;
    Real threshold;
    std::vector<Real> expected;  // a[0..degree] afterwards; empty means degree −1
};

TEST_F(PolynomialTest, TrimClearsCoefficientsStrictlyBelowTheRelativeThreshold) {
    // The cut is the largest magnitude times the threshold. For {2, 1, 1e-16, −1e-15} it is 2e-13,
    // so the last two become 0 and the degree falls from 3 to 1; a tiny a[0] is cleared too but
    // keeps its place.
    const std::vector<TrimCase> cases = {
        {"tiny constant term kept as zero", poly({1e-20L, 0, 3}), 1e-13L, {0, 0, 3}},
        {"all zero", poly({0, 0, 0}), 1e-13L, {}},
        {"equal to the threshold stays", poly({1e-13L, 0, 1}), 1e-13L, {1e-13L, 0, 1}},
        {"tiny leading coefficients trimmed", poly({2, 1, 1e-16L, -1e-15L}), 1e-13L, {2, 1}},
        {"negative largest counts by magnitude", poly({-4e-14L, -1}), 1e-13L, {0, -1}},
        {"threshold from the program parameter", poly({1e-12L, 1}), 1e-11L, {0, 1}},
    };
    for (const auto& c : cases) {
        Polynomial p = c.input;
        p.cte = 7;
        // The one-argument trimPolynomial reads its threshold from this setting, so it must be set
        // before the call.
        toolboxSettings.trimThreshold = c.threshold;
        trimPolynomial(p);
        // The cast comes before the subtraction because size() is unsigned: an empty list has to
        // give −1, not a huge number.
        EXPECT_EQ(p.degree, static_cast<int>(c.expected.size()) - 1) << c.name;
        if (p.degree >= 0) {
            EXPECT_EQ(coefficientsOf(p), c.expected) << c.name;
        }
        EXPECT_EQ(p.cte, 7) << c.name << ": cte untouched";
    }
}

TEST_F(PolynomialTest, MakeMonicMovesTheLeadingCoefficientIntoCte) {
    // 3·(4 + 2x²) = 6·(2 + x²).
    Polynomial p = poly({4, 0, 2}, 3);
    makeMonic(p);
    EXPECT_EQ(coefficientsOf(p), (std::vector<Real>{2, 0, 1}));
    EXPECT_EQ(p.cte, 6);

    Polynomial monic = poly({5, 1}, 2);
    makeMonic(monic);
    EXPECT_EQ(coefficientsOf(monic), (std::vector<Real>{5, 1}));
    EXPECT_EQ(monic.cte, 2);

    // Trimming leaves degree −1, and makeMonic returns before it looks for a leading coefficient,
    // so cte keeps its 2.
    Polynomial zero = poly({0, 0}, 2);
    makeMonic(zero);
    EXPECT_EQ(zero.degree, -1);
    EXPECT_EQ(zero.cte, 2);

    // Trimmed first: the zero leading coefficient never becomes a divisor.
    Polynomial padded = poly({3, -6, 0}, 1);
    makeMonic(padded);
    EXPECT_EQ(coefficientsOf(padded), (std::vector<Real>{-0.5L, 1}));
    EXPECT_EQ(padded.cte, -6);
}

TEST_F(PolynomialTest, ReverseGivesTheReciprocalPolynomial) {
    Polynomial p = poly({1, 2, 3});
    reversePolynomial(p);
    EXPECT_EQ(coefficientsOf(p), (std::vector<Real>{3, 2, 1}));

    // An even number of coefficients has no middle one: the swaps are a[0] with a[3] and a[1] with
    // a[2]. With three, as above, the middle one is swapped with itself.
    Polynomial cubic = poly({1, 2, 3, 4});
    reversePolynomial(cubic);
    EXPECT_EQ(coefficientsOf(cubic), (std::vector<Real>{4, 3, 2, 1}));

    // Pr(x) = x^n·P(1/x), and reversing twice is the identity.
    Polynomial q = poly({0.5L, -1.25L, 2, 7, -3}, 2);
    Polynomial r = q;
    reversePolynomial(r);
    for (Real x : {0.3L, -1.7L, 2.5L}) {
        // The exponent 4 is the degree of q. Both sides carry the same cte, since reversing leaves
        // it alone.
        EXPECT_REAL_NEAR(evaluate(r, x), std::pow(x, 4) * evaluate(q, 1 / x), 1e-15L * std::fabs(evaluate(r, x)));
    }
    reversePolynomial(r);
    EXPECT_EQ(coefficientsOf(r), coefficientsOf(q));

    // A default record has degree 0, so the trimmed zero has to be set by hand.
    Polynomial zero;
    zero.degree = -1;
    reversePolynomial(zero);
    EXPECT_EQ(zero.degree, -1);
}

TEST_F(PolynomialTest, SubstituteSTurnsEvenAndOddPolynomialsInWIntoS) {
    struct Case {
        const char* name;
        Polynomial input;
        std::vector<Real> expected;
    };
    // In the first case a[2] flips to give {1, 0, −1}; the leading coefficient is then negative,
    // so all signs flip to {−1, 0, 1}, and cte −2 becomes 2. In the last, a[5] flips but a[3] does
    // not, and the second pass turns −2 and −1 into 2 and 1.
    const std::vector<Case> cases = {
        {"w² + 1 → s² − 1", poly({1, 0, 1}, -2), {-1, 0, 1}},
        {"3w → 3s", poly({0, 3}, 1), {0, 3}},
        {"w⁴ + w² + 1 → s⁴ − s² + 1", poly({1, 0, 1, 0, 1}), {1, 0, -1, 0, 1}},
        {"w⁵ − 2w³ → s⁵ + 2s³", poly({0, 0, 0, -2, 0, 1}), {0, 0, 0, 2, 0, 1}},
    };
    for (const auto& c : cases) {
        Polynomial p = c.input;
        substituteS(p);
        EXPECT_EQ(coefficientsOf(p), c.expected) << c.name;
        EXPECT_EQ(p.cte, std::fabs(c.input.cte)) << c.name;
    }
    // Even polynomial: P(w) at w = s/j is real, and equals ±P_s(s).
    Polynomial even = poly({2, 0, -3, 0, 5});
    Polynomial s = even;
    substituteS(s);
    for (Real x : {0.4L, 1.3L}) {
        const Real inW = 2 + 3 * x * x + 5 * x * x * x * x;  // P(−j·x) for an even P: w² → −x²
        EXPECT_REAL_NEAR(std::fabs(evaluate(s, x)), inW, 1e-16L * inW);
    }
}

// ---------------------------------------------------------------------------
// Register stack

TEST_F(PolynomialTest, PushAndDropMoveTheStack) {
    regX = poly({1});
    regY = poly({2});
    regZ = poly({3});
    regT = poly({4});
    pushRegisters();
    EXPECT_EQ(regX.a[0], 1);
    EXPECT_EQ(regY.a[0], 1);
    EXPECT_EQ(regZ.a[0], 2);
    EXPECT_EQ(regT.a[0], 3);
    // After the push the stack is 1, 1, 2, 3, the old T being lost. Dropping moves Z and T down
    // and leaves T as it was, so 3 appears twice.
    dropRegisters();
    EXPECT_EQ(regY.a[0], 2);
    EXPECT_EQ(regZ.a[0], 3);
    EXPECT_EQ(regT.a[0], 3);
}

TEST_F(PolynomialTest, AddAndSubtractFoldTheConstantsAndDropTheStack) {
    struct Case {
        const char* name;
        Polynomial y, x;
        bool subtract;
        std::vector<Real> expected;
    };
    // Subtraction is Y − X. The folded case is 3·(1 + x) + 0.5·(2 + x²) = 4 + 3x + 0.5x². In the
    // last case 2 − 2 leaves a zero at a[1] and the degree stays 1, because adding does not trim.
    const std::vector<Case> cases = {
        {"1 − x²: every X coefficient negated", poly({1}), poly({0, 0, 1}), true, {1, 0, -1}},
        {"x² − 1", poly({0, 0, 1}), poly({1}), true, {-1, 0, 1}},
        {"constants folded", poly({1, 1}, 3), poly({2, 0, 1}, 0.5L), false, {4, 3, 0.5L}},
        {"cancelling leading terms stay as zeros", poly({1, 2}), poly({3, 2}), true, {-2, 0}},
    };
    for (const auto& c : cases) {
        regY = c.y;
        regX = c.x;
        // Marker values: after the operation 9 must have moved from Z to Y and 8 from T to Z.
        regZ = poly({9});
        regT = poly({8});
        c.subtract ? subtractRegisters() : addRegisters();
        EXPECT_EQ(coefficientsOf(regX), c.expected) << c.name;
        EXPECT_EQ(regX.cte, 1) << c.name;
        EXPECT_EQ(regY.a[0], 9) << c.name << ": stack dropped";
        EXPECT_EQ(regZ.a[0], 8) << c.name;
    }
}

TEST_F(PolynomialTest, MultiplyIsTheProductOfValues) {
    regY = poly({1, -2, 0.5L}, 3);
    regX = poly({-1, 0, 4, 1}, -0.25L);
    // Copies are taken first, since the multiplication overwrites X and drops Y.
    const Polynomial y = regY, x = regX;
    regZ = poly({9});
    multiplyRegisters();
    EXPECT_EQ(regX.degree, 5);
    EXPECT_EQ(regX.cte, -0.75L);
    EXPECT_EQ(regY.a[0], 9);
    for (Real t : {-2.0L, 0.3L, 1.7L}) {
        // The absolute 1e-18 keeps the bound above zero where the product itself is close to zero.
        EXPECT_REAL_NEAR(evaluate(regX, t), evaluate(y, t) * evaluate(x, t), 1e-16L * std::fabs(evaluate(regX, t)) + 1e-18L);
    }
    // (x − 1)(x + 1) exactly.
    regY = poly({-1, 1});
    regX = poly({1, 1});
    multiplyRegisters();
    EXPECT_EQ(coefficientsOf(regX), (std::vector<Real>{-1, 0, 1}));
}

TEST_F(PolynomialTest, MultiplyByVariableDifferentiateAndScale) {
    regX = poly({1, 2, 3}, 5);
    multiplyXByVariable();
    EXPECT_EQ(coefficientsOf(regX), (std::vector<Real>{0, 1, 2, 3}));
    // The derivative of x + 2x² + 3x³ is 1 + 4x + 9x²; the 5 stays outside in cte, which is also
    // where scaling and negating show up.
    differentiateX();
    EXPECT_EQ(coefficientsOf(regX), (std::vector<Real>{1, 4, 9}));
    EXPECT_EQ(regX.cte, 5);
    scaleX(-2);
    EXPECT_EQ(regX.cte, -10);
    negateX();
    EXPECT_EQ(regX.cte, 10);

    regX = poly({7});
    differentiateX();
    EXPECT_EQ(regX.degree, 0);
    EXPECT_EQ(regX.a[0], 0);
}

TEST_F(PolynomialTest, ChebyshevMatchesTheClosedForm) {
    chebyshevX(0);
    EXPECT_EQ(coefficientsOf(regX), (std::vector<Real>{1}));
    chebyshevX(-3);
    EXPECT_EQ(coefficientsOf(regX), (std::vector<Real>{1}));
    chebyshevX(3);
    // T3 = 2x·(2x² − 1) − x = 4x³ − 3x.
    EXPECT_EQ(coefficientsOf(regX), (std::vector<Real>{0, -3, 0, 4}));
    EXPECT_EQ(regX.cte, 1);

    // T_n(x) = cos(n·acos x) on [−1, 1]; the monomial form loses about n bits
    // near |x| = 1, so the bound grows with the size of the coefficients (~2^(n−1)).
    for (int n : {1, 2, 7, 20, 33, 40}) {
        chebyshevX(n);
        EXPECT_EQ(regX.degree, n);
        EXPECT_EQ(regX.a[n], std::ldexp(1.0L, n - 1)) << "leading coefficient 2^(n-1)";
        const Real bound = 1e-18L * std::ldexp(1.0L, n);
        // The step is 1/16, exact in binary, so x lands on 1 without rounding and never leaves the
        // domain of acos.
        for (Real x = -1; x <= 1; x += 0.0625L) {
            EXPECT_REAL_NEAR(evaluate(regX, x), std::cos(n * std::acos(x)), bound) << "n=" << n << " x=" << x;
        }
    }
}

TEST_F(PolynomialTest, PowerIsExpOfProductWithLog) {
    EXPECT_REAL_NEAR(power(2, 10), 1024, 1e-15L);
    EXPECT_REAL_NEAR(power(0.5L, -3), 8, 1e-17L);
    EXPECT_REAL_NEAR(power(9, 0.5L), 3, 1e-18L);
    // The exponent is exactly 0 here and exp(0) is 1, so no tolerance is needed.
    EXPECT_EQ(power(7, 0), 1);
}

// ---------------------------------------------------------------------------
// Bounds: a write beyond a[40] is a fatal internal error, never a silent truncation.

/// Runs the operation and expects the internal-error end (code 201) with its message.
template <typename Operation>
void expectInternalError(Operation operation, const std::string& message) {
    // Declared outside the try block so that its output can still be read in the handler.
    ScriptedConsole console("");
    try {
        operation();
        ADD_FAILURE() << "no internal error: " << message;
    } catch (const ConsoleTerminated& end) {
        EXPECT_EQ(end.code, 201) << message;
        // Matches a substring, so a caller may give only the beginning of the message.
        EXPECT_NE(console.output().find("Erro interno: " + message), std::string::npos) << console.output();
    }
}

TEST_F(PolynomialTest, ResultsAboveDegree40AreFatalInternalErrors) {
    // Setting the degrees alone is enough, because the check on 21 + 20 = 41 fails before any
    // coefficient is used.
    regY.degree = 21;
    regX.degree = 20;
    expectInternalError(multiplyRegisters, "multiplyRegisters (grau do produto): grau 41 fora de -1..40");
    regX.degree = 40;
    expectInternalError(multiplyXByVariable, "multiplyXByVariable (grau do produto): grau 41");
    expectInternalError([] { chebyshevX(41); }, "chebyshevX: grau 41");
    regX.degree = 41;
    // Wrapped in a lambda because the operation is called without arguments and trimPolynomial
    // needs one.
    expectInternalError([] { trimPolynomial(regX); }, "trimPolynomial: grau 41");
    expectInternalError(addRegisters, "addRegisters (X): grau 41");
    // −1 is still valid as the trimmed zero, so −2 is the first degree refused at the lower end.
    regX.degree = -2;
    expectInternalError(differentiateX, "differentiateX: grau -2");
}

TEST_F(PolynomialTest, Degree40IsTheLastOneAllowed) {
    regY = poly({1, 1});
    regX = Polynomial{};
    regX.degree = 39;
    regX.cte = 1;
    regX.a[39] = 1;
    // x³⁹·(1 + x) = x³⁹ + x⁴⁰ fills the last entry, a[40].
    multiplyRegisters();
    EXPECT_EQ(regX.degree, 40);
    EXPECT_EQ(regX.a[40], 1);
    EXPECT_EQ(regX.a[39], 1);
    chebyshevX(40);
    EXPECT_EQ(regX.degree, 40);
}

}  // namespace
