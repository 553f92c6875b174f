// Values typed into sym-approx's root-finder dialog and polynomial reader that
// used to end the program (207, 205): each is refused where it is typed with
// its reason, or computed without an arithmetic end.

#include "testing/run_program.h"

#include <gtest/gtest.h>

namespace {

using testing_support::runProgram;

const std::string esc = "\x1b";
/// P: x⁴ + 1 typed (degree, a0..a4, the constant), then R.
const std::string rootsOfXToTheFourthPlusOne = "P\r4\r1\r0\r0\r0\r1\r1\rR";

// The root finder's dialog answered with a tolerance of 0 (it could never be
// met) and the start u = v = 0, where Bairstow's corrections are 0/0 for x⁴ + 1.
TEST(SymTypedValues, TheRootFindersDialogRefusesAToleranceOfZeroAndSurvivesAZeroStart) {
    const auto run = runProgram("sym-approx", rootsOfXToTheFourthPlusOne + "0\r1e-12\r0\r0\r" + "1e-12\r1\r1\r" + esc);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* Tolerância deve ser positiva *"), std::string::npos) << run.output;
    // u = v = 0 gave no step within the reals: the dialog asked again, and 1, 1 found the roots.
    const std::size_t second = run.output.find("Problemas de convergência.", run.output.find("Nova aprox. para v"));
    ASSERT_NE(second, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0.707106781186547524", second), std::string::npos) << run.output.substr(second);
}

// A leading coefficient of 1E4932 takes the synthetic division beyond the
// reals from any ordinary start: the dialog asks, a start too large for it is
// refused, and Esc leaves R.
TEST(SymTypedValues, ACoefficientOf1E4932EndsNoRootFinding) {
    const auto run =
        runProgram("sym-approx", "P\r4\r1\r0\r0\r0\r1E4932\r1\rR" + std::string("1e-12\r1e200\r0\r") + esc + esc);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.output.find("Overflow"), std::string::npos);
    EXPECT_NE(run.output.find("Problemas de convergência."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("* Aproximaçäo: máximo 1E+120 em módulo *"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Cancelado (Esc)"), std::string::npos) << run.output;
}

}  // namespace
