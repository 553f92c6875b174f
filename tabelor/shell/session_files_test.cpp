// Sessions of tabelor that meet files it cannot read or write: the session
// goes on, the message names the file and the reason, and the computed table
// is still there to be saved.

#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tabelor_test;
using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;


/// The bundled example read (A) and computed (C).
std::string computedExample(const ScratchDir& dir) {
    std::filesystem::copy_file(std::string(FILTER_SOURCE_DIR) + "/examples/butterworth_a_cauer.txt",
                               dir.file("example.txt"));
    return "aexample.txt\nc";
}

bool holdsTheComputedTable(const std::string& path) {
    return readFile(path).find("│Polinômios E(s)") != std::string::npos;
}

TEST(SavingTheTable, AFailedSaveIsToldAndTheNameAskedAgainOnAnEmptyField) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    const std::pair<std::string, std::string> failures[] = {
        {"folder", "é uma pasta"},
        {"missing/table.tab", "pasta inexistente"},
        {"/dev/full", "disco cheio"},
    };
    for (const auto& [name, reason] : failures) {
        std::filesystem::remove(dir.file("table.tab"));
        const Transcript run = runTabelor(computedExample(dir) + "s" + name + "\ntable.tab\n" + esc + "S", dir);
        EXPECT_EQ(run.exitStatus, 0) << name;
        EXPECT_TRUE(hasLine(run.lines, "* Erro ao gravar " + name + ": " + reason)) << name;
        EXPECT_TRUE(hasLine(run.lines, "Arquivo onde salvar a tabela:  → table.tab")) << name;  // an empty field
        EXPECT_TRUE(holdsTheComputedTable(dir.file("table.tab"))) << name;
        std::filesystem::remove(dir.file("example.txt"));
    }
}

TEST(SavingTheTable, EnterAfterAFailureGivesUpAndTheTableCanBeSavedLater) {
    ScratchDir dir;
    const Transcript run =
        runTabelor(computedExample(dir) + "smissing/t.tab\n\n" + "stable.tab\n" + esc + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(countLines(run.lines, "* Erro ao gravar missing/t.tab: pasta inexistente"), 1);
    EXPECT_TRUE(holdsTheComputedTable(dir.file("table.tab")));
}

TEST(LeavingTabelor, AComputedTableNotSavedSinceItWasComputedIsPointedOut) {
    ScratchDir dir;
    const std::string warning = "* A tabela calculada näo foi salva";
    // Esc N twice before saving (once after a failed save), then after saving.
    const std::string keys = computedExample(dir) + esc + "N" + "smissing/t.tab\n\n" + esc + "N" + "st.tab\n" + esc + "S";
    const Transcript run = runTabelor(keys, dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(countLines(run.lines, warning), 2);
    EXPECT_EQ(countLines(run.lines, "Terminar? (N)"), 3);
    for (std::size_t i = 1; i < run.lines.size(); ++i)
        if (run.lines[i] == warning) {
            EXPECT_EQ(run.lines[i + 1].rfind("Terminar?", 0), 0u);
        }
    // Nothing computed, nothing to point out.
    ScratchDir fresh;
    EXPECT_FALSE(hasLine(runTabelor(std::string(esc) + "S", fresh).lines, warning));
}

TEST(ListingTheTable, EverySaveOfferAsksAgainAfterAFailure) {
    ScratchDir dir;
    writeFile(dir.file("cauer.txt"), cauerSpecification);
    // X, Y, F, E, P, poles, zeros, the ladder's elements (as a netlist), the
    // unbalanced lattice: each first into a folder that does not exist.
    const std::vector<std::string> files = {"x.pol", "y.pol", "f.pol", "e.pol", "p.pol",
                                            "poles.txt", "zeros.txt", "ladder.cir", "lattice.txt"};
    std::string keys = "acauer.txt\ncl";
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i] == "ladder.cir") keys += "\n";  // Desnormalizar? N
        keys += "missing/" + files[i] + "\n" + files[i] + "\n";
    }
    const Transcript run = runTabelor(keys + esc + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    for (const std::string& file : files) {
        EXPECT_TRUE(hasLine(run.lines, "* Erro ao gravar missing/" + file + ": pasta inexistente")) << file;
        EXPECT_FALSE(readFile(dir.file(file)).empty()) << file;
    }
    EXPECT_EQ(readFile(dir.file("ladder.cir")).rfind("* Ladder LC d. t. de ordem 5\n", 0), 0u);
}

TEST(GraphsOfTheTable, ACurveFileThatCannotBeMadeIsToldAndTheNameAskedAgain) {
    ScratchDir dir;
    writeFile(dir.file("cauer.txt"), cauerSpecification);
    testing_support::RunOptions options;
    options.workingDirectory = dir.path();
    options.env = {{"NO_COLOR", "1"}, {"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", dir.file("pictures")}};
    // X draws; Z opens the dialog: log scale, grid and the four limits kept,
    // then the curve file, first in a folder that does not exist.
    const std::string keys = "acauer.txt\ncxZ" + std::string(6, '\n') + "missing/curve.txt\ncurve.txt\n" + esc + esc + "S";
    const auto run = testing_support::runProgram("tabelor", keys, options);
    const auto lines = visibleLines(run.output);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_TRUE(hasLine(lines, "* Erro ao gravar missing/curve.txt: pasta inexistente"));
    EXPECT_EQ(countLines(lines, "Salvar curva? (Cr ou nome)"), 2);
    EXPECT_GT(testing_support::count(readFile(dir.file("curve.txt")), "\n"), 100);
    EXPECT_TRUE(std::filesystem::exists(dir.file("pictures/0001.png")));  // the folder was made
}

TEST(ReadingASpecification, AFileThatCannotBeReadChangesNothingAndTheSessionGoesOn) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    writeFile(dir.file("program"), std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + std::string(200, '\xff'));
    writeFile(dir.file("x.pol"), "2\n     -1.000000000000000000\n      0.000000000000000000\n"
                                 "      1.000000000000000000\n      1.000000000000000000\n");
    writeFile(dir.file("comma.txt"), "1 filtros\n n        Amax/min px/y fx/y\n 5    1,0000000000    1  1 -1\n"
                                     "     40.0000000000    1  1 -1\n");
    const std::pair<std::string, std::string> refusals[] = {
        {"program", "Arquivo program, linha 1: número impróprio"},
        {"x.pol", "Arquivo x.pol, linha 3: número impróprio"},
        {"comma.txt", "Arquivo comma.txt, linha 3: número impróprio"},
        {"folder", "Arquivo folder: é uma pasta"},
        {"/dev/zero", "Arquivo /dev/zero: näo é um arquivo comum"},
    };
    std::string keys = computedExample(dir);
    for (const auto& refusal : refusals) keys += "a" + refusal.first + "\n";
    // The computed table is still there: the menu shows its commands and S saves it.
    const Transcript run = runTabelor(keys + "\nstable.tab\n" + esc + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    for (const auto& refusal : refusals) EXPECT_TRUE(hasLine(run.lines, "* " + refusal.second)) << refusal.first;
    EXPECT_EQ(lastMenu(run.lines).size(), 15u);
    EXPECT_TRUE(holdsTheComputedTable(dir.file("table.tab")));
}

TEST(ReadingASpecification, AByteOrderMarkAtTheStartIsSkipped) {
    ScratchDir dir;
    writeFile(dir.file("marked.txt"), "\xEF\xBB\xBF" + cauerSpecification);
    const Transcript run = runTabelor("amarked.txt\ncstable.tab\n" + std::string(esc) + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_FALSE(hasLine(run.lines, "* Arquivo"));
    EXPECT_TRUE(holdsTheComputedTable(dir.file("table.tab")));
}

}  // namespace
