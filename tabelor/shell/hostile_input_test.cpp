// Hostile input as a user meets it: specification files whose values the
// readers take, or must refuse, run in batch mode beside an ordinary one. No
// value may end the program, and the file after a hostile one is still
// computed and replaced by its table.

#include "testing/run_program.h"
#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// Values the reader takes that once ended the optimization (205, 207) or the
// certificate, and the extremes inside the limits beside them (attenuations up
// to 49000 dB, stopbands 40000 dB above passbands, zeros of 0): each table is
// computed or its item given up with its reason, and the run goes on.
TEST(HostileInput, ValuesInsideTheLimitsEndNoComputation) {
    for (const char* name : {"overflow_order12", "overflow_order8", "invalid_order5", "invalid_order8",
                             "certificate_overflow_order9", "y_target_huge", "x_targets_zero", "progress_flood",
                             "extreme_order12", "extreme_order8", "extreme_order5", "extreme_order20",
                             "extreme_zeros16"}) {
        const std::string hostile =
            readFile(std::string(FILTER_SOURCE_DIR) + "/tabelor/shell/testdata/hostile/" + name + ".txt");
        expectRunWentOn(runHostileThenOrdinary(hostile, {"--json"}), name);
    }
}

// An even Cauer filter of order 14 at 0.1/100 dB converges after some 310 000
// versions of its progress line: 9.6 MB in a transcript, where the last
// version of each line is enough.
TEST(HostileInput, WithoutATerminalAConvergingDesignWritesAFewLines) {
    const BatchRun run = runHostileThenOrdinary(oneFilter("14 0.1 2 1 -1 1 -1 1 -1", " 100 2 1 -1 1 -1 1 -1"));
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_LT(run.output.size(), 4096u);
    EXPECT_TRUE(computedTable(run.hostileFile));
}

// An alternation that keeps finding complex extremum roots warned at every
// iteration; without a terminal each warning is written once for the item.
TEST(HostileInput, WithoutATerminalAnExtremumWarningIsWrittenOnce) {
    const BatchRun run = runHostileThenOrdinary(oneFilter(" 3 1.0 1 -1", " 40.0 1 21474836970"));
    const std::string warning = "* Precisäo insuficiente no cálculo de raízes";
    const std::size_t first = run.output.find(warning);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(warning, first + 1), std::string::npos) << run.output;
    expectRunWentOn(run, "complex extremum roots");
}

std::string lastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// Amin 1000 dB at order 2: a table computed with status 0 whose network departs
// from K(jw) by 530 dB is no table; it counts as not computed, with the reason
// in the last line and in the JSON.
TEST(HostileInput, ATableWhoseCertificateFailsIsNotComputed) {
    const std::string hostile = oneFilter(" 2 1.0 0 1", " 1000 2");
    const BatchRun run = runHostileThenOrdinary(hostile, {"--json"});
    EXPECT_EQ(run.exitStatus, 65) << run.output;
    EXPECT_EQ(lastLine(run.output),
              "* Tabelas näo calculadas: hostile.txt (filtro no. 1: a rede difere de K(jw) em 5.3E+02 dB)");
    EXPECT_TRUE(run.hostileFile.ends_with("\nTabela näo calculada\n")) << run.hostileFile;
    EXPECT_TRUE(computedTable(run.nextFile));
}

TEST(HostileInput, TheJsonOfATableWhoseCertificateFailsGivesTheReason) {
    ScratchDir dir;
    writeFile(dir.file("hostile.txt"), oneFilter(" 2 1.0 0 1", " 1000 2"));
    const auto run = runProgram("tabelor", "", RunOptions{{"--json", "hostile.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 65);
    const std::string json = readFile(dir.file("hostile.json"));
    EXPECT_NE(json.find("\"tableComputed\": false"), std::string::npos) << json;
    EXPECT_NE(json.find("\"reason\": \"certificateFailed\""), std::string::npos) << json;
}

// A Butterworth filter of order 40 whose networks deviate from K(jw) by
// 5.6E-17 dB: E(s) is exact enough, and nothing says otherwise.
TEST(HostileInput, NoEWarningWhereTheNetworksPassTheirCertificate) {
    ScratchDir dir;
    writeFile(dir.file("b.txt"), oneFilter(" 40 3.0 40", " 40.0 40"));
    const auto run = runProgram("tabelor", "", RunOptions{{"b.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.output.find("Possível cálculo inexato do polinômio E(s)"), std::string::npos) << run.output;
}

// With the ladder details on, batch mode asked "Salvar?" for Z22 and ended
// (255) without a keyboard, nothing computed; it lists them and goes on.
TEST(HostileInput, BatchModeWithLadderDetailsAsksNothing) {
    ScratchDir dir;
    writeFile(dir.file("tabelor2.cfg"), readFile(std::string(FILTER_SOURCE_DIR) + "/golden/inputs/config/all_realizations.cfg"));
    writeFile(dir.file("spec.txt"), cauerSpecification);
    const auto run = runProgram("tabelor", "", RunOptions{{"spec.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("Numerador da impedância Z22"), std::string::npos);
    EXPECT_TRUE(computedTable(readFile(dir.file("spec.txt"))));
}

// Root finders' settings the parameters dialog and the file take, where the
// computation once ended batch mode with 207: a start at 0, where an even
// polynomial's derivative is 0 and Newton's quotient divided by it; a start
// at 0 with a magnitude tolerance of 10, where every zero is taken at the
// start, the origin, and the ladder's zero creation divided by its distance.
// The table is computed, its ladder given up where it cannot be made.
TEST(HostileInput, RootFinderSettingsEndNoComputation) {
    for (const char* name : {"start_zero", "coarse_roots"}) {
        ScratchDir dir;
        writeFile(dir.file("tabelor2.cfg"),
                  readFile(std::string(FILTER_SOURCE_DIR) + "/tabelor/shell/testdata/hostile/" + name + ".cfg"));
        writeFile(dir.file("spec.txt"), cauerSpecification);
        const auto run = runProgram("tabelor", "", RunOptions{{"spec.txt"}, {}, dir.path()});
        EXPECT_EQ(run.exitStatus, 0) << name << "\n" << run.output;
        EXPECT_TRUE(computedTable(readFile(dir.file("spec.txt")))) << name;
    }
}

/// Runs tabelor FILE in folder as a user without root's rights (as nobody,
/// through setpriv, when the test runs as root, since root writes in every
/// folder); false when that cannot be done.
bool runUnprivileged(const std::string& folder, const std::string& file, const std::string& output, int& status) {
    std::string command = "cd '" + folder + "' && ";
    if (geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) return false;
        command += "setpriv --reuid=65534 --regid=65534 --clear-groups -- ";
    }
    command += "'" + testing_support::programPath("tabelor") + "' '" + file + "' </dev/null >'" + output + "' 2>&1";
    const int result = std::system(command.c_str());
    status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return true;
}

// A folder the user may not write around a file the user may: no temporary
// can be made beside it, and writing in place would leave a partial table
// where the specification was if the write failed. The save is refused in
// words and the file stays whole.
TEST(HostileInput, ASaveWhereNoTemporaryCanBeMadeLeavesTheFileWhole) {
    ScratchDir dir;
    const std::string folder = dir.file("kept");
    std::filesystem::create_directory(folder);
    writeFile(folder + "/a.txt", cauerSpecification);
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder + "/a.txt", std::filesystem::perms(0666));
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    int status = 0;
    const bool ran = runUnprivileged(folder, "a.txt", dir.file("output"), status);
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    ASSERT_TRUE(ran) << "running as root, and no setpriv to run as another user";
    const std::string output = readFile(dir.file("output"));
    EXPECT_EQ(status, 74) << output;
    EXPECT_NE(output.find("* Erro ao gravar a.txt: a pasta näo permite a gravaçäo segura (sem arquivo temporário ao "
                          "lado); o arquivo ficou como estava\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(readFile(folder + "/a.txt"), cauerSpecification);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace tabelor
