// Backing out of tabelor's dialogs at a terminal: Esc in any field, yes/no
// question or choice leaves the whole dialog or listing with the table as it
// was (one line says so), and the next key is a menu command again.

#include "testing/pty_harness.h"
#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tabelor_test;
using testing_support::PtyOptions;
using testing_support::PtyStep;
using testing_support::readFile;
using testing_support::runInPty;
using testing_support::ScratchDir;

const std::string cancelled = "Cancelado (Esc): nada foi alterado";

/// Two filters read and computed, the table saved as t0.txt, then the steps;
/// Esc S ends the session.
testing_support::PtyRun runComputed(const ScratchDir& dir, std::vector<PtyStep> steps) {
    testing_support::writeFile(dir.file("two.txt"),
                               "2 filtros\n n        Amax/min px/y fx/y\n"
                               " 5    1.0000000000    1  1 -1\n     40.0000000000    1  1 -1\n"
                               " 6    0.5000000000    0 -1  1 -1\n     60.0000000000    2  1 -1\n");
    PtyOptions options;
    options.workingDirectory = dir.path();
    options.env = {{"NO_COLOR", "1"}, {"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", dir.path()}};
    options.typeAfter = "Instruçöes";
    options.steps = {{"Rede ladder LC d. t. calculada", ""},
                     {"Rede ladder LC d. t. calculada", "S"},
                     {"Arquivo onde salvar a tabela", "t0.txt\r"}};
    options.steps.insert(options.steps.end(), steps.begin(), steps.end());
    options.steps.push_back({"#", std::string(esc) + "S"});
    return runInPty("tabelor", "Atwo.txt\rC", options);
}

/// S into name once the menu's prompt is back after the step that waited for after.
std::vector<PtyStep> saveAs(const std::string& name) {
    return {{"#", "S"}, {"Arquivo onde salvar a tabela", name + "\r"}};
}

// E: a new order typed, then Esc at the next field; and a new Amin confirmed
// through the target editors, then Esc at "[M]odificar algo, [R]ecomeçar ou
// confirmar ([Cr]):", which used to confirm. The table is as it was, computed.
TEST(TabelorBackingOut, EscInTheSpecificationDialogLeavesTheTableAsItWas) {
    ScratchDir dir;
    std::vector<PtyStep> steps = {
        {"#", "E"},
        {"Número de filtros na tabela", "\r"},
        {"Ordem da aproximaçäo", "7\r"},
        {"Atenuaçäo mínima", esc},
        {cancelled, ""},
    };
    for (const PtyStep& s : saveAs("t1.txt")) steps.push_back(s);
    for (const PtyStep& s : std::vector<PtyStep>{
             {"#", "E"},
             {"Número de filtros na tabela", "\r"},
             {"Ordem da aproximaçäo", "\r"},
             {"Atenuaçäo mínima", "50\r"},
             {"Atenuaçäo máxima", "\r"},
             {"zeros de atenuaçäo na origem", "\r"},
             {"zeros de transmissäo no infinito", "\r"},
             {"confirmar (Cr)", "\r"},
             {"confirmar (Cr)", "\r"},
             {"Recomeçar ou confirmar", esc},
             {cancelled, ""},
         })
        steps.push_back(s);
    for (const PtyStep& s : saveAs("t2.txt")) steps.push_back(s);
    const auto run = runComputed(dir, steps);
    ASSERT_EQ(run.exitStatus, 0) << run.screen;
    const std::string before = readFile(dir.file("t0.txt"));
    EXPECT_NE(before.find("Ladder LC d. t."), std::string::npos) << "a computed table";
    EXPECT_EQ(readFile(dir.file("t1.txt")), before);
    EXPECT_EQ(readFile(dir.file("t2.txt")), before);
}

// L: one filter chosen; Esc at its first "Salvar?" leaves the listing, and
// the next key is a menu command (the instructions).
TEST(TabelorBackingOut, EscAtASaveQuestionLeavesTheListing) {
    ScratchDir dir;
    const auto run = runComputed(dir, {
                                          {"#", "L"},
                                          {"Filtro a listar (0: todos)", "2\r"},
                                          {"Salvar?", esc},
                                          {cancelled, "?"},
                                          {"O programa Tabelor calcula", ""},
                                      });
    ASSERT_EQ(run.exitStatus, 0) << run.screen;
    const size_t listing = run.screen.find("Filtro no. 2");
    ASSERT_NE(listing, std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find("Filtro no. 1", listing), std::string::npos) << "only filter 2 is listed";
    EXPECT_EQ(run.screen.find("Polinômio Y(w)", listing), std::string::npos) << "the listing stopped at X(w)";
}

// The graph's parameters dialog: Esc returns to the graph with the settings
// as they were (the scale still logarithmic the next time the dialog opens).
TEST(TabelorBackingOut, EscInTheGraphsDialogReturnsToTheGraphUnchanged) {
    ScratchDir dir;
    const auto run = runComputed(dir, {
                                          {"#", "X"},
                                          {"Gráfico salvo: ", "Z"},
                                          {"Escala logarítmica? (S) ", "N"},
                                          {"Traçar grade", esc},
                                          {cancelled, ""},
                                          {"Gráfico salvo: ", "Z"},
                                          {"Escala logarítmica? (S) ", esc},
                                          {"Gráfico salvo: ", esc},
                                      });
    ASSERT_EQ(run.exitStatus, 0) << run.screen;
}

}  // namespace
