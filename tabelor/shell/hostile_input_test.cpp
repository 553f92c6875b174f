// Hostile input as a user meets it: specification files whose values the
// readers take, or must refuse, run in batch mode beside an ordinary one. No
// value may end the program, and the file after a hostile one is still
// computed and replaced by its table.

#include "testing/run_program.h"
#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelor {
namespace {

using tabelor_test::cauerSpecification;
using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

std::string oneFilter(const std::string& firstLine, const std::string& secondLine) {
    return "1 filtros\n n        Amax/min px/y fx/y\n" + firstLine + "\n" + secondLine + "\n";
}

struct BatchRun {
    int exitStatus;
    std::string output;
    std::string hostileFile;  ///< what batch mode left in the hostile file
    std::string nextFile;     ///< and in the ordinary one after it
};

BatchRun runHostileThenOrdinary(const std::string& hostile, std::vector<std::string> options = {}) {
    ScratchDir dir;
    writeFile(dir.file("hostile.txt"), hostile);
    writeFile(dir.file("next.txt"), cauerSpecification);
    options.push_back("hostile.txt");
    options.push_back("next.txt");
    const auto run = runProgram("tabelor", "", RunOptions{options, {{"NO_COLOR", "1"}}, dir.path()});
    return {run.exitStatus, run.output, readFile(dir.file("hostile.txt")), readFile(dir.file("next.txt"))};
}

bool computedTable(const std::string& file) {
    return file.find("Polinômios E(s)") != std::string::npos && file.find("Tabela näo calculada") == std::string::npos;
}

/// The run went on past the hostile file and ended by itself, with a batch status.
void expectRunWentOn(const BatchRun& run, const std::string& what) {
    EXPECT_TRUE(run.exitStatus == 0 || run.exitStatus == 65) << what << ": status " << run.exitStatus << "\n"
                                                             << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_EQ(run.output.find("Erro interno"), std::string::npos) << what;
    EXPECT_TRUE(computedTable(run.nextFile)) << what << ": the file after it was not computed";
}

// Attenuations at the top of their range with all X zeros at the origin: the
// zero creation of the ladder removes the whole pole at infinity on the
// 100-digit retry, and the tank extraction that follows had no quadratic
// factor to divide out (an index of −1 in the division).
TEST(HostileInput, LadderOfAnExtremeSpecificationEndsNoProgram) {
    for (const auto& [first, second] : {std::pair{" 3 48999.0 3", " 49000.0 1 -1"},
                                        std::pair{" 5 48999.0 5", " 49000.0 1 -1 -1"},
                                        std::pair{"15 48999.0 15", " 49000.0 1 -1 -1 -1 -1 -1 -1 -1"}}) {
        expectRunWentOn(runHostileThenOrdinary(oneFilter(first, second)), first);
    }
}

// Values the dialog refuses are refused by the reader too, at their line with
// the dialog's reason; the file stays as it was and the run goes on.
TEST(HostileInput, TheReaderRefusesWhatTheDialogRefuses) {
    struct Case {
        std::string file;
        std::string refusal;
    };
    const Case cases[] = {
        {oneFilter(" 3 1.0 1 -1E4932", " 40.0 1 -1"), "linha 3: Valor do extremo: máximo 1E+2450 em módulo"},
        {oneFilter(" 5 1.0 1 1 -1", " 0.5 1 1 -1"), "linha 4: A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax)"},
        {oneFilter(" 5 0 1 1 -1", " 40 1 1 -1"), "linha 3: A atenuaçäo deve ser maior que 0"},
        {oneFilter(" 22 1.0 0 1 -1 1 -1 1 -1 1 -1 1 -1 1", " 40.0 0 1 -1 1 -1 1 -1 1 -1 1 -1 1"),
         "linha 4: Ordem máxima com estes zeros: 20"},
        {"2 filtros\n n        Amax/min px/y fx/y\n 5 1 1\n 40 1\n" + cauerSpecification.substr(38),
         "linha 3: falta o valor do extremo 1 de 2"},
    };
    for (const Case& c : cases) {
        const BatchRun run = runHostileThenOrdinary(c.file);
        EXPECT_EQ(run.exitStatus, 65) << c.refusal << "\n" << run.output;
        EXPECT_NE(run.output.find("* Arquivo hostile.txt, " + c.refusal + "\n"), std::string::npos)
            << c.refusal << "\n" << run.output;
        EXPECT_EQ(run.hostileFile, c.file);
        EXPECT_TRUE(computedTable(run.nextFile)) << c.refusal;
    }
}

}  // namespace
}  // namespace tabelor
