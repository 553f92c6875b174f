// End-to-end tests of the filter specification dialog (key E) and of its extremum
// target editor.

#include "testing/tabelor_runs.h"

#include "common/console/console.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tabelor_test;
using testing_support::ScratchDir;

/// One filter specified and confirmed, every target list left as proposed.
std::string oneFilter(const std::string& values, int editors = 2) {
    return "e1\n" + values + std::string(static_cast<std::size_t>(editors), '\n') + "\n";
}

struct Refusal {
    const char* name;
    std::string values;  // refused, then order 6 with 0 and 2 zeros is accepted
};

void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

class RefusedSpecification : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSpecification, IsAskedAgain) {
    ScratchDir dir;
    const std::string accepted = filterKeys("6", "40", "1", "0", "2");
    const Transcript run = runTabelor("e1\n" + GetParam().values + accepted + "\n\n\n", dir);
    EXPECT_EQ(countLines(run.lines, "* Parâmetros inválidos"), 1);
    EXPECT_EQ(countLines(run.lines, "Filtro no. 1 (de 1):"), 2);
    EXPECT_EQ(countLines(run.lines, "Extremos de αX(w)/Yr(w) em 0≤w<1:"), 1);
    EXPECT_TRUE(hasLine(run.lines, "Modificar algo, Recomeçar ou confirmar (Cr):"));
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, RefusedSpecification,
    ::testing::Values(Refusal{"OddDifferenceAtOrigin", filterKeys("6", "40", "1", "1", "0")},
                      Refusal{"OddDifferenceAtInfinity", filterKeys("6", "40", "1", "0", "1")},
                      Refusal{"MoreZerosThanOrder", filterKeys("6", "40", "1", "8", "0")},
                      Refusal{"NegativeOriginZeros", filterKeys("6", "40", "1", "-2", "0")},
                      Refusal{"NegativeInfinityZeros", filterKeys("6", "40", "1", "0", "-2")},
                      Refusal{"OrderZero", filterKeys("0", "40", "1", "0", "0")},
                      Refusal{"OrderAbove40", filterKeys("42", "40", "1", "0", "0")},
                      Refusal{"AmaxZero", filterKeys("6", "40", "0", "0", "2")},
                      Refusal{"AmaxNegative", filterKeys("6", "40", "-1", "0", "2")},
                      Refusal{"AminZero", filterKeys("6", "0", "1", "0", "2")},
                      // 2n − 1 − min(zeros) = 41: beyond the 40 coefficients
                      Refusal{"OptimizationBeyondDegree40", filterKeys("22", "40", "1", "2", "4")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpecificationDialog, LargestOrdersWithinDegree40AreAccepted) {
    ScratchDir dir;
    const Transcript run = runTabelor(oneFilter(filterKeys("22", "40", "1", "4", "4")), dir);
    EXPECT_FALSE(hasLine(run.lines, "Parâmetros inválidos"));
    EXPECT_TRUE(hasLine(run.lines, "f(9):"));
}

TEST(SpecificationDialog, ShowsEpsilonAndAlpha) {
    ScratchDir dir;
    const Transcript run = runTabelor(oneFilter(filterKeys("5", "40", "1", "1", "1")), dir);
    const Real epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
    const Real alpha = std::sqrt(std::sqrt(std::pow(10.0L, 4.0L) - 1) / epsilon);
    // 26 characters with 18 decimals; the last three digits may differ from std::pow's
    EXPECT_TRUE(hasLine(run.lines, "ε: " + formatFixed(epsilon, 26, 18).substr(0, 23)));
    EXPECT_TRUE(hasLine(run.lines, "α: " + formatFixed(alpha, 26, 18).substr(0, 23)));
}

TEST(SpecificationDialog, CountOfZeroAsksNothingMore) {
    ScratchDir dir;
    const Transcript run = runTabelor("e0\n", dir);
    EXPECT_FALSE(hasLine(run.lines, "Filtro no."));
    EXPECT_EQ(countLines(run.lines, "#"), 2);
}

TEST(SpecificationDialog, CountAboveCapacityOrNegativeIsAskedAgain) {
    ScratchDir dir;
    const Transcript run = runTabelor("e101\n-1\n0\n", dir);
    EXPECT_EQ(countLines(run.lines, "Número de filtros na tabela (máx=100)"), 3);
    EXPECT_FALSE(hasLine(run.lines, "Filtro no."));
}

TEST(SpecificationDialog, ModifyAsksTheSameFilterAgain) {
    ScratchDir dir;
    const Transcript run = runTabelor("e1\n" + filterKeys("3", "40", "1", "1", "1") + "\n\nm" +
                                   filterKeys("5", "40", "1", "1", "1") + "\n\n\n",
                               dir);
    EXPECT_EQ(countLines(run.lines, "Filtro no. 1 (de 1):"), 2);
    EXPECT_EQ(countLines(run.lines, "f(2):"), 2);  // order 5: two extrema on each side
}

TEST(SpecificationDialog, RestartShowsTheMenuOnce) {
    ScratchDir dir;
    const Transcript run = runTabelor("e2\n" + filterKeys("3", "40", "1", "1", "1") + "\n\nr", dir);
    EXPECT_FALSE(hasLine(run.lines, "Filtro no. 2"));
    EXPECT_EQ(countLines(run.lines, "- Esc: Fim"), 2);
    EXPECT_EQ(countLines(run.lines, "#"), 2);
}

TEST(SpecificationDialog, OrderOneHasNoExtremaToShow) {
    ScratchDir dir;
    const Transcript run = runTabelor(oneFilter(filterKeys("1", "40", "1", "1", "1"), 0), dir);
    EXPECT_FALSE(hasLine(run.lines, "Extremos de"));
    EXPECT_TRUE(hasLine(run.lines, "Modificar algo"));
}

TEST(SpecificationDialog, StartingTargetsAlternateEndingInMinusOne) {
    ScratchDir dir;
    const Transcript run = runTabelor(oneFilter(filterKeys("7", "40", "1", "1", "3")), dir);
    const std::string one = formatFixed(1, 26, 18), minusOne = formatFixed(-1, 26, 18);
    EXPECT_TRUE(hasLine(run.lines, "f(1): " + minusOne));  // X: −1, +1, −1
    EXPECT_TRUE(hasLine(run.lines, "f(2): " + one));
    EXPECT_TRUE(hasLine(run.lines, "f(3): " + minusOne));
    EXPECT_TRUE(hasLine(run.lines, "f(1): " + one + "   Aten(1): "));  // Y: +1, −1
}

TEST(SpecificationDialog, ChangingOnlyAmaxKeepsTheTargets) {
    ScratchDir dir;
    // Order 3 with one zero on each side: one X target, set to 0.5.
    const std::string first = "e1\n" + filterKeys("3", "40", "1", "1", "1") + "f1\n0.5\n\n\n\n";
    const Transcript run = runTabelor(first + "e\n\n\n0.5\n\n\n\n\n\n", dir);
    EXPECT_EQ(countLines(run.lines, "f(1): " + formatFixed(0.5L, 26, 18)), 2);
}

TEST(SpecificationDialog, ChangingTheOrderGivesFreshTargets) {
    ScratchDir dir;
    const std::string first = "e1\n" + filterKeys("3", "40", "1", "1", "1") + "f1\n0.5\n\n\n\n";
    const Transcript run = runTabelor(first + "e\n5\n\n\n\n\n\n\n\n", dir);
    EXPECT_EQ(countLines(run.lines, "f(1): " + formatFixed(0.5L, 26, 18)), 1);
    EXPECT_EQ(countLines(run.lines, "f(1): " + formatFixed(1, 26, 18) + "   Aten(1): " +
                                        formatFixed(1, 26, 18)), 1);  // order 5, X: +1, −1
}

TEST(SpecificationDialog, AfterModifyTheTargetsFitTheLastOrder) {
    ScratchDir dir;
    // Order 3 with a target of 0.5, then M: order 5, then M: order 3 again. The
    // targets are those built for order 3 again, not order 5's left over.
    const std::string first = "e1\n" + filterKeys("3", "40", "1", "1", "1") + "f1\n0.5\n\n\nm";
    const std::string toFive = "5\n\n\n\n\n\n\nm";
    const std::string backToThree = "3\n\n\n\n\n\n\n\n";
    const Transcript run = runTabelor(first + toFive + backToThree, dir);
    const std::string minusOneAtX = "f(1): " + formatFixed(-1, 26, 18) + "   Aten(1): " + formatFixed(1, 26, 18);
    EXPECT_EQ(countLines(run.lines, minusOneAtX), 2);  // the first pass and the last
}

// ---------------------------------------------------------------------------
// The target editor inside the dialog

/// Order 6, no zeros at the origin (three X extrema), two at infinity (two Y extrema).
std::string dialogWithEditorKeys(const std::string& xKeys, const std::string& yKeys) {
    return "e1\n" + filterKeys("6", "40", "1", "0", "2") + xKeys + "\n" + yKeys + "\n\n";
}

TEST(ExtremumEditor, IndexOutsideTheExtremaIsAskedAgain) {
    ScratchDir dir;
    const Transcript run = runTabelor(dialogWithEditorKeys("f0\n4\n2\n0.5\n", ""), dir);
    EXPECT_EQ(countLines(run.lines, "Indice"), 3);
    EXPECT_TRUE(hasLine(run.lines, "Mudar f, Atenuaçäo ou confirmar (Cr): F"));
    EXPECT_TRUE(hasLine(run.lines, "Extremo f(2): "));
    EXPECT_TRUE(hasLine(run.lines, "f(2): " + formatFixed(0.5L, 26, 18)));
}

TEST(ExtremumEditor, AttenuationGivesTheTargetKeepingItsSign) {
    ScratchDir dir;
    // f(1) = −1; 3 dB (typed as −3: the magnitude counts) gives −√(10^0.3 − 1)/ε.
    const Transcript run = runTabelor(dialogWithEditorKeys("a1\n-3\n", ""), dir);
    const Real epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
    const Real target = -std::sqrt(std::pow(10.0L, 0.3L) - 1) / epsilon;
    EXPECT_TRUE(hasLine(run.lines, "Atenuaçäo no extremo f(1) (dB): "));
    EXPECT_TRUE(hasLine(run.lines, "f(1): " + formatFixed(target, 26, 18).substr(0, 22)));
    EXPECT_TRUE(hasLine(run.lines, "Aten(1): " + formatFixed(3, 26, 18).substr(0, 22)));
}

TEST(ExtremumEditor, InfiniteAttenuationOnTheYSide) {
    ScratchDir dir;
    // 0 dB has no finite Y target and is asked again; 1000 dB gives the target 0.
    const Transcript run = runTabelor(dialogWithEditorKeys("", "a2\n0\n1000\n"), dir);
    EXPECT_EQ(countLines(run.lines, "* Atenuaçäo inválida"), 1);
    EXPECT_EQ(countLines(run.lines, "Atenuaçäo no extremo f(2) (dB): "), 2);
    EXPECT_TRUE(hasLine(run.lines, "f(2): " + formatFixed(0, 26, 18) + "   Aten(2): " +
                                       formatFixed(1000, 26, 18) + " dB (inf)"));
}

TEST(ExtremumEditor, FarOutTargetsListAFiniteAttenuation) {
    ScratchDir dir;
    // A huge X target or a tiny Y target lies thousands of decades beyond 0 dB: the
    // attenuation is listed (as infinite) instead of the listing ending the program.
    const Transcript run = runTabelor(dialogWithEditorKeys("f1\n1e3000\n", "f1\n1e-3000\n"), dir);
    EXPECT_EQ(run.exitStatus, 255);  // the keys ran out, nothing overflowed
    EXPECT_EQ(countLines(run.lines, "Overflow"), 0);
    EXPECT_EQ(countLines(run.lines, " dB (inf)"), 2);
    EXPECT_TRUE(hasLine(run.lines, "Modificar algo, Recomeçar ou confirmar (Cr):"));
}

}  // namespace
