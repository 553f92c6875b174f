// A key during tabelor's computation, at a terminal: it ends the optimization
// of the item it comes during, the item is completed from the X and Y it had
// reached and says that its targets were not met, the items after it are
// computed in full, and the key is then the menu's next command.

#include "testing/pty_harness.h"
#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

namespace {

using namespace tabelor_test;
using testing_support::PtyOptions;
using testing_support::PtyRun;
using testing_support::ScratchDir;

const std::string interrupted = "Otimizaçäo interrompida: alvos näo atingidos";

/// A filter whose classical alternation never settles (at a terminal it has no
/// limit: only a key ends it; its targets are not the equiripple ones, so no
/// closed form starts it), then the ordinary fifth-order Cauer filter.
const std::string neverSettlesThenCauer =
    "2 filtros\n n        Amax/min px/y fx/y\n"
    " 4    1.0000000000    0  0.9 -1\n      1.0001000000    2 -1\n" +
    cauerSpecification.substr(cauerSpecification.find(" 5 "));

PtyOptions inDir(const ScratchDir& dir) {
    PtyOptions options;
    options.workingDirectory = dir.path();
    options.env = {{"NO_COLOR", "1"}};
    options.typeAfter = "Instruçöes";
    return options;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(TabelorInterruption, AKeyEndsTheItemsOptimizationAndIsTheNextCommand) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("t.txt"), neverSettlesThenCauer);
    PtyOptions options = inDir(dir);
    // L while the first item's progress line runs; then which filter to list
    // (1), and Enter at each "Salvar?" of its listing.
    options.steps = {{"δ", "L"}, {"Filtro a listar", "1\r" + std::string(20, '\r')}, {"Verificaçäo", ""},
                     {"#", std::string(esc) + "S"}};
    const PtyRun run = testing_support::runInPty("tabelor", "At.txt\rC", options);
    ASSERT_EQ(run.exitStatus, 0) << run.screen;
    const std::string& screen = run.screen;
    const std::size_t line = screen.find(interrupted);
    ASSERT_NE(line, std::string::npos) << screen;
    EXPECT_EQ(screen.find("Otimizaçäo näo convergiu"), std::string::npos) << "not given up";
    EXPECT_EQ(screen.find("Desistir"), std::string::npos);
    // The first item is completed from where it stood, and the second computed in full.
    const std::size_t second = screen.find("Filtro no. 2", line);
    ASSERT_NE(second, std::string::npos) << screen;
    // (how far it had come decides whether a ladder of it exists)
    EXPECT_NE(screen.substr(line, second - line).find("E(s) calculado"), std::string::npos);
    EXPECT_NE(screen.find("Rede ladder LC d. t. calculada", second), std::string::npos);
    EXPECT_EQ(count(screen, interrupted), 1u) << "the key stopped one item";
    // The L typed during the computation listed the table: the first filter's check says it.
    const std::size_t listing = screen.find("Filtro a listar", second);
    ASSERT_NE(listing, std::string::npos) << "the key was the next command";
    const std::size_t check = screen.find("Verificaçäo: ", listing);
    ASSERT_NE(check, std::string::npos) << screen.substr(listing);
    EXPECT_NE(screen.substr(check, screen.find('\n', check) - check).find("otimizaçäo interrompida: alvos näo atingidos"),
              std::string::npos)
        << screen.substr(check, 200);
}

// A root tolerance of 1E-4000 stalls the classical root finder: the product
// form goes on, and the key (typed with C) ends it after its first pair. The
// item is completed from the zeros it reached; the key used to end the product
// form as not converged and then land in the root finder's "Desistir? (N)"
// dialog, which took it as its answer.
TEST(TabelorInterruption, AKeyDuringTheProductFormIsNotTakenByTheRootFindersDialog) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("t.txt"), "1 filtros\n n        Amax/min px/y fx/y\n"
                                                  " 9    0.1000000000    1  1 -1  0.9 -1\n"
                                                  "     20.0000000000    1  1 -1  1 -1\n");
    PtyOptions options = inDir(dir);
    options.steps = {{"#", "P" + std::string(14, '\r') + "1e-4000\r" + std::string(8, '\r')},
                     {"#", "At.txt\rCL" + std::string(20, '\r')},
                     {"Verificaçäo", ""},
                     {"#", std::string(esc) + "S"}};
    const PtyRun run = testing_support::runInPty("tabelor", "", options);
    ASSERT_EQ(run.exitStatus, 0) << run.screen;
    const std::string& screen = run.screen;
    const std::size_t factored = screen.find("Continuando pela forma fatorada");
    ASSERT_NE(factored, std::string::npos) << screen;
    EXPECT_NE(screen.find(interrupted, factored), std::string::npos) << screen.substr(factored);
    EXPECT_EQ(screen.find("Desistir"), std::string::npos) << screen.substr(factored);
    // Completed (a ladder of the design two pairs in may be impossible).
    EXPECT_NE(screen.find("E(s) calculado", factored), std::string::npos) << screen.substr(factored);
    EXPECT_NE(screen.find("otimizaçäo interrompida: alvos näo atingidos", screen.find("Verificaçäo: ", factored)),
              std::string::npos)
        << "L listed the item";
}

// Batch mode at a terminal: a key ends the first filter's optimization, the
// table is still computed and written, and its JSON says which filter was
// interrupted and why its targets are missed.
TEST(TabelorInterruption, BatchModesJsonSaysWhichFilterWasInterrupted) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("t.txt"), neverSettlesThenCauer);
    PtyOptions options = inDir(dir);
    options.args = {"--json", "t.txt"};
    options.typeAfter = "δ";
    const PtyRun run = testing_support::runInPty("tabelor", "x", options);
    ASSERT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_NE(run.screen.find(interrupted), std::string::npos) << run.screen;
    EXPECT_EQ(count(run.screen, interrupted), 1u);
    const std::string json = testing_support::readFile(dir.file("t.json"));
    EXPECT_NE(json.find("\"tableComputed\": true"), std::string::npos) << json;
    const std::size_t first = json.find("\"interrupted\": true");
    ASSERT_NE(first, std::string::npos) << json;
    EXPECT_NE(json.find("\"reason\": \"optimizationInterrupted\"", first), std::string::npos);
    EXPECT_NE(json.find("\"interrupted\": false", first), std::string::npos) << "the second filter was not";
    EXPECT_EQ(count(json, "\"interrupted\": true"), 1u);
}

}  // namespace
