// End-to-end tests of the filter specification dialog (key E) and of its extremum
// target editor.

#include "testing/tabelor_runs.h"

#include "common/console/number_text.h"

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
    const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

// The order and the zero counts together are checked once the five values are
// in: the filter is asked again from its heading, with the reason.
class RefusedSpecification : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSpecification, IsAskedAgainWithItsReason) {
    ScratchDir dir;
    const std::string accepted = filterKeys("6", "40", "1", "0", "2");
    const Transcript run = runTabelor("e1\n" + GetParam().values + accepted + "\n\n\n", dir);
    EXPECT_EQ(countLines(run.lines, "* Parâmetros inválidos"), 1);
    EXPECT_EQ(countLines(run.lines, std::string("* ") + GetParam().reason), 1);
    EXPECT_EQ(countLines(run.lines, "Filtro no. 1 (de 1):"), 2);
    EXPECT_EQ(countLines(run.lines, "Extremos de αX(w)/Yr(w) em 0≤w<1:"), 1);
    EXPECT_TRUE(hasLine(run.lines, "Modificar algo, Recomeçar ou confirmar (Cr):"));
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, RefusedSpecification,
    ::testing::Values(
        Refusal{"OddDifferenceAtOrigin", filterKeys("6", "40", "1", "1", "0"), "Ordem e zeros na origem: paridades diferentes"},
        Refusal{"OddDifferenceAtInfinity", filterKeys("6", "40", "1", "0", "1"),
                "Ordem e zeros no infinito: paridades diferentes"},
        Refusal{"MoreZerosThanOrder", filterKeys("6", "40", "1", "8", "0"), "Mais zeros na origem que a ordem"},
        // 2n − 1 − min(zeros) = 41: beyond the 40 coefficients; 20 is the largest even order within
        Refusal{"OptimizationBeyondDegree40", filterKeys("22", "40", "1", "2", "4"), "Ordem máxima com estes zeros: 20"},
        // 23 zeros at the origin need n ≥ 23, one at infinity n ≤ 21
        Refusal{"NoOrderForTheseZeros", filterKeys("23", "40", "1", "23", "1"), "Nenhuma ordem possível com estes zeros"},
        // Amin below Amax: α below 1, which no optimization reaches
        Refusal{"AminNotAboveAmax", filterKeys("6", "0.5", "1", "0", "2"),
                "A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldRefusal {
    const char* name;
    std::string keys;    // the five values with the refused one typed first at its prompt
    const char* prompt;  // the prompt asked again
    const char* reason;
};

void PrintTo(const FieldRefusal& refusal, std::ostream* os) { *os << refusal.name; }

// A value that cannot be taken alone is refused where it is typed: the same
// question is asked again, and the valid value then goes on with the dialog.
class RefusedField : public ::testing::TestWithParam<FieldRefusal> {};

TEST_P(RefusedField, IsAskedAgainAtItsPrompt) {
    ScratchDir dir;
    const Transcript run = runTabelor("e1\n" + GetParam().keys + "\n\n\n", dir);
    EXPECT_EQ(countLines(run.lines, std::string("* ") + GetParam().reason), 1);
    EXPECT_EQ(countLines(run.lines, GetParam().prompt), 2);
    EXPECT_FALSE(hasLine(run.lines, "Parâmetros inválidos"));
    EXPECT_EQ(countLines(run.lines, "Filtro no. 1 (de 1):"), 1);
    EXPECT_TRUE(hasLine(run.lines, "Modificar algo, Recomeçar ou confirmar (Cr):"));
    EXPECT_EQ(run.exitStatus, 255);  // the keys ran out at the menu, nothing overflowed
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, RefusedField,
    ::testing::Values(
        FieldRefusal{"OrderZero", "0\n" + filterKeys("6", "40", "1", "0", "2"), "Ordem da aproximaçäo", "Ordem mínima: 1"},
        FieldRefusal{"OrderAbove40", "42\n" + filterKeys("6", "40", "1", "0", "2"), "Ordem da aproximaçäo",
                     "Ordem máxima: 40"},
        FieldRefusal{"AminZero", "6\n0\n40\n1\n0\n2\n", "Atenuaçäo mínima", "A atenuaçäo deve ser maior que 0"},
        FieldRefusal{"AmaxZero", "6\n40\n0\n1\n0\n2\n", "Atenuaçäo máxima", "A atenuaçäo deve ser maior que 0"},
        FieldRefusal{"AmaxNegative", "6\n40\n-1\n1\n0\n2\n", "Atenuaçäo máxima", "A atenuaçäo deve ser maior que 0"},
        // 10^(a/10) beyond the largest real; 10^(a/10) rounded to 1 (ε = 0)
        FieldRefusal{"AminAbove49000", "6\n49001\n40\n1\n0\n2\n", "Atenuaçäo mínima",
                     "A atenuaçäo deve ser no máximo 49000 dB"},
        FieldRefusal{"AmaxTiny", "6\n40\n1e-30\n1\n0\n2\n", "Atenuaçäo máxima", "Atenuaçäo pequena demais"},
        FieldRefusal{"NegativeOriginZeros", "6\n40\n1\n-2\n0\n2\n", "No. de zeros de atenuaçäo na origem",
                     "O número de zeros näo pode ser negativo"},
        FieldRefusal{"NegativeInfinityZeros", "6\n40\n1\n0\n-2\n2\n", "No. de zeros de transmissäo no infinito",
                     "O número de zeros näo pode ser negativo"}),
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

TEST(SpecificationDialog, CountAboveCapacityOrNegativeIsAskedAgainWithTheReason) {
    ScratchDir dir;
    const Transcript run = runTabelor("e101\n-1\n0\n", dir);
    EXPECT_EQ(countLines(run.lines, "Número de filtros na tabela (máx=100)"), 3);
    EXPECT_EQ(countLines(run.lines, "* Número de filtros: máximo 100"), 1);
    EXPECT_EQ(countLines(run.lines, "* Número de filtros: mínimo 0"), 1);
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

TEST(ExtremumEditor, IndexOutsideTheExtremaIsAskedAgainWithTheReason) {
    ScratchDir dir;
    const Transcript run = runTabelor(dialogWithEditorKeys("f0\n4\n2\n0.5\n", ""), dir);
    EXPECT_EQ(countLines(run.lines, "* Indice: de 1 a 3"), 2);
    EXPECT_EQ(countLines(run.lines, "Indice"), 3 + 2);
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

struct TargetRefusal {
    const char* name;
    std::string keys;
    const char* prompt;  // asked twice
    const char* reason;
    std::string listed;  // the listing line of the valid value typed next
};

void PrintTo(const TargetRefusal& refusal, std::ostream* os) { *os << refusal.name; }

// A target that would put |K| at its extremum beyond 49000 dB, or whose
// magnitude passes 1E+2450, is refused where it is typed: the same question is
// asked again and the valid value typed next is listed.
class RefusedTarget : public ::testing::TestWithParam<TargetRefusal> {};

TEST_P(RefusedTarget, IsAskedAgainWithItsReason) {
    ScratchDir dir;
    const Transcript run = runTabelor(GetParam().keys, dir);
    EXPECT_EQ(run.exitStatus, 255);  // the keys ran out at the menu, nothing overflowed
    EXPECT_EQ(countLines(run.lines, std::string("* ") + GetParam().reason), 1);
    EXPECT_EQ(countLines(run.lines, GetParam().prompt), 2);
    EXPECT_TRUE(hasLine(run.lines, GetParam().listed));
    EXPECT_TRUE(hasLine(run.lines, "Modificar algo, Recomeçar ou confirmar (Cr):"));
}

INSTANTIATE_TEST_SUITE_P(
    ExtremumEditor, RefusedTarget,
    ::testing::Values(
        // the X target of the issue: 1E+4000 (the editor printed it as a 4072-character line)
        TargetRefusal{"HugeXTarget", dialogWithEditorKeys("f1\n1e4000\n0.5\n", ""), "Extremo f(1)",
                      "Valor do extremo: máximo 1E+2450 em módulo", "f(1): " + formatFixed(0.5L, 26, 18)},
        // |K| = α²·ε/|t|: a tiny Y target is an attenuation of some 60000 dB
        TargetRefusal{"TinyYTarget", dialogWithEditorKeys("", "f1\n1e-3000\n0.5\n"), "Extremo f(1)",
                      "Atenuaçäo no extremo passaria de 49000 dB", "f(1): " + formatFixed(0.5L, 26, 18)},
        // at amin 49000 dB, α²·ε = 1E+2450: 1E-18 dB would need a Y target near 2E+2459
        TargetRefusal{"AttenuationGivingAHugeYTarget",
                      "e1\n" + filterKeys("6", "49000", "1", "0", "2") + "\na1\n1e-18\n1000\n\n\n",
                      "Atenuaçäo no extremo f(1) (dB)", "Valor do extremo: máximo 1E+2450 em módulo",
                      "Aten(1): " + formatFixed(1000, 26, 18) + " dB (inf)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
