// With FILTER_GRAPHICS=png nothing on the terminal shows a graph: each PNG
// written is told on the text screen in one line, with the keys that leave
// the graph and act on it, in every program and after every multiband step
// that shows a graph. Driven at a pseudo-terminal, as a user meets it.

#include "testing/pty_harness.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::PtyOptions;
using testing_support::PtyStep;
using testing_support::runInPty;
using testing_support::ScratchDir;

const std::string esc = "\x1b";

PtyOptions headless(const ScratchDir& dir) {
    PtyOptions options;
    options.env = {{"FILTER_GRAPHICS", "png"}, {"NO_COLOR", "1"}};
    options.workingDirectory = dir.path();
    options.typeAfter = "Cr: Este menu";
    return options;
}

/// The plot of sym-approx and asym-approx: G, a zoom key that draws it again
/// (a second PNG told), Esc back to the menu, whose next key acts there.
struct PlotCase {
    const char* program;
    const char* keys;  ///< as the line tells them
    const char* menuKeyEffect;  ///< what the menu's Enter shows after the graph is left
};

TEST(PngNotice, ThePlotTellsEachPngAndItsKeys) {
    const PlotCase cases[] = {
        {"sym-approx", "Esc retorna, + - A R e cursor: escala, 1 modificada", "Ler Polinômio α.Q(w)"},
        {"asym-approx", "Esc retorna, + - A R e cursor: escala", "Ler Polinômios α.X(w) e Y(w)"},
    };
    for (const PlotCase& c : cases) {
        ScratchDir dir;
        PtyOptions options = headless(dir);
        options.steps = {
            {std::string("Gráfico salvo: 0001.png; ") + c.keys + "\r\n", "+"},
            {std::string("Gráfico salvo: 0002.png; ") + c.keys + "\r\n", esc},
            {"#", "\r"},
            {c.menuKeyEffect, esc},
        };
        const auto run = runInPty(c.program, "G", options);
        EXPECT_EQ(run.exitStatus, 0) << c.program << run.screen;
        EXPECT_TRUE(std::filesystem::exists(dir.file("0002.png"))) << c.program;
        EXPECT_FALSE(std::filesystem::exists(dir.file("0003.png"))) << c.program;
    }
}

// tabelor's graphs: the line names its keys; the key after Esc is a menu command.
TEST(PngNotice, TabelorsGraphTellsItsKeysAndLeavesTheNextKeyToTheMenu) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("f.txt"),
                               "1 filtros\n n Amax/min px/y fx/y\n 5 1.0 1 1 -1\n 40.0 1 1 -1\n");
    PtyOptions options = headless(dir);
    const std::string keys = "Esc volta, + - R A M K H P G, outra tecla: parâmetros\r\n";
    options.steps = {
        {"Rede ladder LC d. t. calculada", "X"},
        {"Gráfico salvo: 0001.png; " + keys, "+"},
        {"Gráfico salvo: 0002.png; " + keys, esc},
        {"#", "?"},
        {"O programa Tabelor calcula", esc + "S"},
    };
    const auto run = runInPty("tabelor", "Af.txt\rC", options);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_TRUE(std::filesystem::exists(dir.file("0002.png")));
}

// Every step of multiband-approx that shows the plot tells it.
TEST(PngNotice, EveryMultibandStepThatShowsThePlotTellsIt) {
    ScratchDir dir;
    PtyOptions options = headless(dir);
    const std::string keys = "Esc ou Cr retorna, + - A R e cursor: escala\r\n";
    options.steps = {
        {"Toque uma tecla", " "},
        {"Gráfico salvo: 0001.png; " + keys, "\r"},
        {"Toque uma tecla", " "},
        {"Gráfico salvo: 0002.png; " + keys, "\r"},
        {"Toque uma tecla", esc},
        {"Otimizaçäo completa", "\x11"},
    };
    const auto run = runInPty("multiband-approx", "O" + std::string(22, '\r'), options);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
}

// A FILTER_PNG_DIR that cannot be used: the pictures go to the current folder,
// and the line names it in full.
TEST(PngNotice, AnUnusableFolderIsToldAndTheFolderWrittenToNamed) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("file"), "");
    PtyOptions options = headless(dir);
    options.env["FILTER_PNG_DIR"] = dir.file("file/png");
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    options.steps = {{"Gráfico salvo: " + folder + "/0001.png (FILTER_PNG_DIR ignorada); Esc retorna", esc + esc}};
    const auto run = runInPty("sym-approx", "G", options);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_TRUE(std::filesystem::exists(dir.file("0001.png")));
}

}  // namespace
