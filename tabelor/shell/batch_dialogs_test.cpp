// Batch mode has no one to answer a dialog: an item that would ask for help is
// given up, as if answered "Desistir", and the run goes on.

#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

TEST(BatchDialogs, AnItemThatWouldAskIsGivenUpAndTheRunGoesOn) {
    ScratchDir dir;
    // "Tolerância p/raízes" 1E-4000 (kept in the configuration file; 0 is refused
    // where it is typed): the extremum root finder never settles and would ask;
    // X targets that do not alternate leave the product form no way on.
    const std::string parameters = "P" + std::string(14, '\n') + "1e-4000\n" + std::string(7, '\n') + "S" + "\x1bS";
    ASSERT_EQ(runProgram("tabelor", parameters, RunOptions{{}, {}, dir.path()}).exitStatus, 0);
    const std::string crowded = "1 filtros\n n        Amax/min px/y fx/y\n"
                                " 5    1.0000000000    1 -1 -1\n     40.0000000000    1  1 -1\n";
    writeFile(dir.file("a.txt"), crowded);
    writeFile(dir.file("b.txt"), crowded);
    const auto run = runProgram("tabelor", "", RunOptions{{"a.txt", "b.txt"}, {}, dir.path()});
    EXPECT_NE(run.exitStatus, 255) << run.output;
    EXPECT_EQ(run.output.find("Desistir?"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("* Problemas de convergência no cálculo das freqüências dos extremos"), std::string::npos)
        << run.output;
    EXPECT_EQ(readFile(dir.file("a.txt")), crowded + "Tabela näo calculada\n");
    EXPECT_EQ(readFile(dir.file("b.txt")), crowded + "Tabela näo calculada\n");
}

// A target near the limit of the real drives the classical iteration beyond
// it: the item is given up (the product form cannot take such targets either)
// instead of the program ending with Overflow.
TEST(BatchDialogs, AnIterationBeyondTheRealGivesTheItemUp) {
    ScratchDir dir;
    const std::string huge = "1 filtros\n n        Amax/min px/y fx/y\n"
                             " 5    1.0000000000    1 1E+1900 -1\n     40.0000000000    1  1 -1\n";
    writeFile(dir.file("a.txt"), huge);
    const auto run = runProgram("tabelor", "", RunOptions{{"a.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 65) << run.output;
    EXPECT_EQ(run.output.find("Overflow"), std::string::npos) << run.output;
    EXPECT_EQ(readFile(dir.file("a.txt")), huge + "Tabela näo calculada\n");
}

}  // namespace
}  // namespace tabelor
