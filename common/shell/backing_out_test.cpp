// Backing out of the approximation programs' dialogs at a terminal: Esc in
// any field or question leaves the command with the registers and the
// parameters as they were (one line says so); the menus keep their own Esc
// (sym-approx and asym-approx end by it) and multiband-approx its Ctrl-Q.

#include "testing/pty_harness.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PtyOptions;
using testing_support::PtyStep;
using testing_support::readFile;
using testing_support::runInPty;
using testing_support::ScratchDir;

const std::string esc = "\x1b";
const std::string cancelled = "Cancelado (Esc): nada foi alterado";

PtyOptions at(const ScratchDir& dir, std::vector<PtyStep> steps) {
    PtyOptions options;
    options.workingDirectory = dir.path();
    options.env = {{"NO_COLOR", "1"}};
    options.typeAfter = "Cr: Este menu";
    options.steps = std::move(steps);
    return options;
}

// sym-approx and asym-approx: L saves the registers, then O (a new degree
// typed, Esc at the next field), P (Esc at the file name) and T (a new field
// width typed, Esc at the decimals) each change nothing: L saves the same
// files, written with the same width.
TEST(BackingOut, EscLeavesTheApproximationProgramsCommandsWithNothingChanged) {
    // The fields of T before "Campo para reais".
    const std::pair<const char*, int> programs[] = {{"sym-approx", 8}, {"asym-approx", 9}};
    for (const auto& [program, fieldsBefore] : programs) {
        ScratchDir dir;
        const auto run = runInPty(program, "Lx0\ry0\r",
                                  at(dir, {
                                              {"#", "O"},
                                              {"Grau da aproximaçäo a obter", "5\r"},
                                              {"No. de zeros", esc},
                                              {cancelled, "P"},
                                              {"Nome do arquivo ou Cr", "x0" + esc},
                                              {cancelled, "T" + std::string(fieldsBefore, '\r')},
                                              {"Campo para reais", "10\r"},
                                              {"Decimais para reais", esc},
                                              {cancelled, "Lx1\ry1\r"},
                                              {"Salvar?", ""},
                                              {"Salvar?", ""},
                                              {"#", esc},
                                          }));
        ASSERT_EQ(run.exitStatus, 0) << program << run.screen;
        EXPECT_FALSE(readFile(dir.file("x0")).empty()) << program;
        EXPECT_EQ(readFile(dir.file("x1")), readFile(dir.file("x0"))) << program;
        EXPECT_EQ(readFile(dir.file("y1")), readFile(dir.file("y0"))) << program;
    }
}

// multiband-approx: Esc in T's questions changes no parameter: O's first
// approximation is listed at the default width; Esc at its "Salvar?" leaves O
// before it optimizes; Ctrl-Q still ends.
TEST(BackingOut, EscLeavesMultibandsParametersAsTheyWere) {
    ScratchDir dir;
    const auto run = runInPty("multiband-approx", "T",
                              at(dir, {
                                          {"Ver passos", "N" + std::string(11, '\r')},
                                          {"Campo para reais", "10\r"},
                                          {"Decimais para reais", esc},
                                          {cancelled, "O" + std::string(19, '\r')},
                                          {"- a( 0):      -0.030044444444444444", ""},
                                          {"Salvar?", esc},
                                          {cancelled, "\x11"},
                                      }));
    ASSERT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_EQ(run.screen.find("Iniciar otimizacao"), std::string::npos) << "O was left before it optimized";
}

}  // namespace
