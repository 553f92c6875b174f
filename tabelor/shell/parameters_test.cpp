// The parameters dialog (key P) through the program: a value the arithmetic
// cannot carry is refused where it is typed, with the reason, and asked again;
// the table is then computed with the valid value typed next.

#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tabelor_test;
using testing_support::ScratchDir;

struct ParameterRefusal {
    int position;  // 1..23 in the dialog
    const char* typed;
    const char* label;
    const char* reason;
};

void PrintTo(const ParameterRefusal& refusal, std::ostream* os) { *os << refusal.label; }

class RefusedParameter : public ::testing::TestWithParam<ParameterRefusal> {};

TEST_P(RefusedParameter, IsAskedAgainAndTheTableIsComputedAfterwards) {
    const ParameterRefusal& c = GetParam();
    std::string keys = "p";
    for (int position = 1; position <= 23; ++position) keys += position == c.position ? c.typed : "\n";
    keys += "e1\n" + filterKeys("5", "40", "1", "1", "1") + "\n\n\nc";
    ScratchDir dir;
    const Transcript run = runTabelor(keys, dir);
    EXPECT_EQ(run.exitStatus, 255);  // the keys ran out at the menu
    EXPECT_EQ(countLines(run.lines, std::string("* ") + c.reason), 1);
    EXPECT_EQ(countLines(run.lines, std::string(c.label) + ":"), 2);
    EXPECT_TRUE(hasLine(run.lines, "Rede ladder LC d. t. calculada"));
    EXPECT_FALSE(hasLine(run.lines, "Overflow"));
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, RefusedParameter,
    ::testing::Values(
        // the C library prints 6 decimals for a negative count; beyond 4952 no real has a digit left
        ParameterRefusal{12, "-1\n5\n", "Decimais para reais nas tabelas", "Decimais: de 0 a 4952"},
        ParameterRefusal{14, "5000\n18\n", "Decimais para reais normal", "Decimais: de 0 a 4952"},
        ParameterRefusal{15, "0\n1e-13\n", "Tolerância p/raízes", "Tolerância deve ser positiva"},
        // v = r² + i² of the root finder's start overflowed (205)
        ParameterRefusal{16, "1e3000\n-1.1\n", "Aprox. inicial real", "Aproximaçäo inicial: máximo 1E+60 em módulo"},
        ParameterRefusal{18, "-1e-12\n1e-12\n", "Tolerância p/magnitudes", "Tolerância deve ser positiva"},
        ParameterRefusal{19, "0\n1e-11\n", "Tolerância p/otimizaçäo", "Tolerância deve ser positiva"},
        // a zero pivot would pass the test and divide by 0
        ParameterRefusal{20, "0\n1e-10\n", "Tolerância p/pivot", "Tolerância deve ser positiva"},
        // 10 made the pole finder reduce every polynomial to nothing (an invalid operation).
        ParameterRefusal{21, "10\n1e-7\n", "Tolerância p/derivadas", "Tolerância p/derivadas deve ficar entre 0 e 1"},
        // at 1 every coefficient but the largest is trimmed
        ParameterRefusal{22, "1\n1e-13\n", "Dispersäo máxima para polinômios", "Tolerância relativa deve ficar entre 0 e 1"}),
    [](const auto& info) { return "Position" + std::to_string(info.param.position); });

}  // namespace
