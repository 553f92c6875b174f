#include "tabelor/shell/batch.h"

#include "tabelor/model/state.h"
#include "testing/pty_harness.h"
#include "testing/run_program.h"
#include "testing/tabelor_runs.h"
#include "testing/tabelor_tables.h"
#include "testing/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <filesystem>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tabelor {
namespace {

using testing_support::programPath;
using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;
using tabelor_test::cauerSpecification;


/// A third-order Chebyshev filter and a fifth-order Butterworth filter.
const std::string twoFilterSpecification =
    "2 filtros\n"
    " n        Amax/min px/y fx/y\n"
    " 3    0.5000000000    1 -1\n"
    "     30.0000000000    3\n"
    " 5    3.0000000000    5\n"
    "     40.0000000000    5\n";

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::vector<std::string> directoryEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BatchMode, ReplacesEverySpecificationByItsTableAndEnds) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    writeFile(dir.file("b.txt"), twoFilterSpecification);
    const auto run = runProgram("tabelor", "", RunOptions{{"a.txt", "b.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("Modo \"batch\""), std::string::npos);
    EXPECT_EQ(run.output.find("- [E]specificar"), std::string::npos);  // the menu is never shown
    for (const auto& [name, specification] : {std::pair{"a.txt", cauerSpecification}, {"b.txt", twoFilterSpecification}}) {
        const std::string table = readFile(dir.file(name));
        EXPECT_TRUE(startsWith(table, specification.substr(0, specification.find('\n')))) << table;
        EXPECT_NE(table.find("│Polinômios E(s)"), std::string::npos) << table;
        EXPECT_EQ(table.find("Tabela näo calculada"), std::string::npos);
    }
    EXPECT_EQ(directoryEntries(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));  // no temporary left
}

/// The last line a run wrote that is not empty.
std::string lastLine(const std::string& output) {
    const auto lines = testing_support::visibleLines(output);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (!line->empty()) return *line;
    return {};
}

/// The configuration file with the default parameters but a root tolerance of 0.
std::string zeroRootToleranceConfiguration() {
    const char* lines[] = {"1.4j de 21/07/06", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "FALSE", "TRUE",
                           "FALSE", "TRUE", "8", "5", "26", "18", " 0.00000000000000E+0000",
                           "-1.10000000000000E+0000", " 1.10000000000000E+0000", " 1.00000000000000E-0012",
                           " 1.00000000000000E-0011", " 1.00000000000000E-0010", " 1.00000000000000E-0007",
                           " 1.00000000000000E-0013"};
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

void expectTableFile(const std::string& path) {
    const std::string table = readFile(path);
    EXPECT_TRUE(startsWith(table, "1 filtros\n")) << path;
    EXPECT_NE(table.find("│Polinômios E(s)"), std::string::npos) << path;
}

TEST(BatchMode, AFileThatCannotBeComputedIsNamedAtTheEndAndTheRunGoesOn) {
    ScratchDir dir;
    // X targets that do not alternate in sign, and no root tolerance: neither the
    // classical iteration nor the product form gets a table out of them.
    const std::string crowded = readFile(std::string(FILTER_SOURCE_DIR) + "/golden/inputs/specs/cauer9_crowded_targets.txt");
    writeFile(dir.file("tabelor2.cfg"), zeroRootToleranceConfiguration());
    writeFile(dir.file("first.txt"), cauerSpecification);
    writeFile(dir.file("middle.txt"), crowded);
    writeFile(dir.file("third.txt"), cauerSpecification);
    // "S" answers a "Desistir?" dialog where the computation still asks one.
    const auto run = runProgram("tabelor", std::string(40, 'S'),
                                RunOptions{{"first.txt", "middle.txt", "third.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 65) << run.output;
    EXPECT_EQ(lastLine(run.output), "* Tabelas näo calculadas: middle.txt") << run.output;
    expectTableFile(dir.file("first.txt"));
    expectTableFile(dir.file("third.txt"));
    EXPECT_EQ(readFile(dir.file("middle.txt")), crowded + "Tabela näo calculada\n");
}

TEST(BatchMode, WithoutAKeyboardAFileThatCannotBeReadIsNamedAndTheRunGoesOn) {
    const std::string badNumber = "1 filtros\n n        Amax/min px/y fx/y\n 5    1,0000000000    1  1 -1\n"
                                  "     40.0000000000    1  1 -1\n";
    const struct {
        const char* what;
        std::string content;  // empty: no such file
        std::string message;
    } cases[] = {
        {"missing", "", "* Arquivo inexistente"},
        {"a decimal comma", badNumber, "* Arquivo middle.txt, linha 3: número impróprio"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        writeFile(dir.file("first.txt"), cauerSpecification);
        if (!c.content.empty()) writeFile(dir.file("middle.txt"), c.content);
        writeFile(dir.file("third.txt"), cauerSpecification);
        const auto run = runProgram("tabelor", "", RunOptions{{"first.txt", "middle.txt", "third.txt"}, {}, dir.path()});
        EXPECT_EQ(run.exitStatus, 65) << c.what << run.output;
        EXPECT_NE(run.output.find(c.message + "\n"), std::string::npos) << c.what << run.output;
        EXPECT_EQ(run.output.find("- [E]specificar"), std::string::npos) << c.what;  // no menu
        EXPECT_EQ(lastLine(run.output), "* Tabelas näo calculadas: middle.txt") << c.what;
        expectTableFile(dir.file("first.txt"));
        expectTableFile(dir.file("third.txt"));
        if (c.content.empty()) EXPECT_FALSE(std::filesystem::exists(dir.file("middle.txt")));
        else EXPECT_EQ(readFile(dir.file("middle.txt")), c.content);
    }
}

TEST(BatchMode, WhatIsNoFileIsRefusedAtOnce) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);  // nobody writes to it
    RunOptions options{{"/dev/zero", "fifo"}, {}, dir.path()};
    options.timeoutSeconds = 20;  // reading either would never end
    const auto run = runProgram("tabelor", "", options);
    EXPECT_EQ(run.exitStatus, 65) << run.output;
    EXPECT_NE(run.output.find("* Arquivo /dev/zero: näo é um arquivo comum\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("* Arquivo fifo: näo é um arquivo comum\n"), std::string::npos) << run.output;
    EXPECT_EQ(lastLine(run.output), "* Tabelas näo calculadas: /dev/zero, fifo");
}

TEST(BatchMode, WithAKeyboardAMissingFileFallsBackToTheCommandLoop) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    testing_support::PtyOptions options;
    options.args = {dir.file("a.txt"), dir.file("missing.txt"), dir.file("a.txt")};
    options.env["NO_COLOR"] = "1";
    // The command loop's prompt follows the message; Esc and S end the program there.
    options.typeAfter = "Arquivo inexistente";
    options.steps = {{"#", "\x1b" "S"}};
    const auto run = testing_support::runInPty("tabelor", "", options);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_NE(run.screen.find("Terminar"), std::string::npos) << run.screen;
    expectTableFile(dir.file("a.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.txt")));
}

TEST(BatchMode, AFailedComputationSavesTheSpecificationAndGoesOn) {
    ScratchDir dir;
    // A pivot tolerance of 1E30 makes every linear system of the optimization
    // singular (the parameters menu keeps it in the configuration file), and X
    // targets that do not alternate in sign leave the product form no way on.
    const std::string parameters = "P" + std::string(19, '\n') + "1e30\n" + "\n\n" + "S" + "\x1bS";
    ASSERT_EQ(runProgram("tabelor", parameters, RunOptions{{}, {}, dir.path()}).exitStatus, 0);
    ASSERT_TRUE(std::filesystem::exists(dir.file("tabelor2.cfg")));
    const std::string cauer = "1 filtros\n n        Amax/min px/y fx/y\n"
                              " 5    1.0000000000    1 -1 -1\n     40.0000000000    1  1 -1\n";
    const std::string twoFilters = "2 filtros\n n        Amax/min px/y fx/y\n"
                                   " 3    0.5000000000    1  1\n     30.0000000000    3\n"
                                   " 5    3.0000000000    5\n     40.0000000000    5\n";
    writeFile(dir.file("a.txt"), cauer);
    writeFile(dir.file("b.txt"), twoFilters);
    const auto run = runProgram("tabelor", "", RunOptions{{"a.txt", "b.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 65) << run.output;
    EXPECT_EQ(lastLine(run.output), "* Tabelas näo calculadas: a.txt, b.txt");
    EXPECT_EQ(readFile(dir.file("a.txt")), cauer + "Tabela näo calculada\n");
    EXPECT_EQ(readFile(dir.file("b.txt")), twoFilters + "Tabela näo calculada\n");
}

TEST(BatchMode, ThousandsOfDecibelsGiveATableWithoutLattice) {
    ScratchDir dir;
    // Poles of magnitude 1E-480: the pole finder in 80 bits takes them as one
    // multiple root; the wide computation from the design's zeros finds them
    // apart. Coefficients 2400 decades apart leave neither realization a way
    // (each says why), and the table is still saved.
    const std::string extreme =
        "1 filtros\n n        Amax/min px/y fx/y\n 5 48000.0000000000    5\n  48500.0000000000    5\n";
    writeFile(dir.file("a.txt"), extreme);
    const auto run = runProgram("tabelor", std::string(60, '\n'), RunOptions{{"a.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* Continuando pela forma fatorada"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("* Näo há pólo no infinito para extrair"), std::string::npos) << run.output;
    const std::string table = readFile(dir.file("a.txt"));
    EXPECT_NE(table.find("│Pólos"), std::string::npos) << table;
    EXPECT_EQ(table.find("Tabela näo calculada"), std::string::npos);
}

/// Runs tabelor on one file with the file size limit set, its output into a
/// pipe (which the limit does not touch): the table does not fit, and the write
/// fails with EFBIG (the programs ignore SIGXFSZ: a failed write is theirs to report).
int runWithFileSizeLimit(const std::string& folder, const std::string& file, rlim_t limit, std::string& output) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        int devNull = open("/dev/null", O_RDWR);
        rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        dup2(devNull, 0);
        dup2(pipeFd[1], 1);
        dup2(pipeFd[1], 2);
        close(pipeFd[0]);
        const std::string program = programPath("tabelor");
        execl(program.c_str(), program.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFd[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFd[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(BatchMode, AWriteThatDoesNotFitLeavesTheSpecificationWholeAndNoTemporary) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    std::string output;
    const int status = runWithFileSizeLimit(dir.path(), "a.txt", 1024, output);  // the table takes a few KB
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 74) << output;
    EXPECT_NE(output.find("* Erro ao gravar a.txt: limite de tamanho de arquivo excedido\n"), std::string::npos) << output;  // EFBIG
    EXPECT_EQ(lastLine(output), "* Tabelas näo gravadas: a.txt");
    EXPECT_EQ(readFile(dir.file("a.txt")), cauerSpecification);
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"a.txt"});
}

TEST(BatchMode, AFullDiskLeavesTheSpecificationWholeAndNoTemporary) {
    // A file system of one 4 KB block, in a mount namespace of the test's own
    // (unprivileged where user namespaces are allowed): the specification takes
    // it, and nothing of the table fits.
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    const std::string program = programPath("tabelor");
    const std::string script = "mount -t tmpfs -o size=4k tmpfs disk || exit 99; cp a.txt disk/; cd disk; '" +
                               program + "' a.txt </dev/null >../output 2>&1; echo \\$? >../status; "
                               "ls -A >../entries; cp a.txt ../after.txt";
    std::filesystem::create_directory(dir.file("disk"));
    const std::string command = "cd '" + dir.path() + "' && unshare -rm sh -c \"" + script + "\" 2>/dev/null";
    const int result = std::system(command.c_str());
    if (!WIFEXITED(result) || WEXITSTATUS(result) == 99 || !std::filesystem::exists(dir.file("status")))
        GTEST_SKIP() << "no file system of our own can be mounted here";
    const std::string output = readFile(dir.file("output"));
    EXPECT_EQ(readFile(dir.file("status")), "74\n") << output;
    EXPECT_NE(output.find("* Erro ao gravar a.txt: disco cheio\n"), std::string::npos) << output;
    EXPECT_EQ(readFile(dir.file("entries")), "a.txt\n");  // no temporary
    EXPECT_EQ(readFile(dir.file("after.txt")), cauerSpecification);
}

TEST(BatchMode, ALaterRunRemovesWhatAKilledRunLeft) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    // A half-written temporary of a run that was killed (its process is gone).
    writeFile(dir.file(".a.txt.2147483646.tmp"), "1 filtros\n n   ");
    const auto run = runProgram("tabelor", "", RunOptions{{"a.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"a.txt"});
    expectTableFile(dir.file("a.txt"));
}

/// Ten filters of order 21: long enough to be computing while the test swaps the file.
std::string slowSpecification() {
    const std::string targets = " 1 -1 1 -1 1 -1 1 -1 1 -1";
    std::string text = "10 filtros\n n        Amax/min px/y fx/y\n";
    for (int i = 0; i < 10; ++i) text += "21    0.1000000000    1" + targets + "\n     80.0000000000    1" + targets + "\n";
    return text;
}

/// Whether the process holds the file open (the batch mode keeps the file it read).
bool holdsOpen(pid_t pid, const std::string& path) {
    std::error_code error;
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (std::filesystem::read_symlink(entry.path(), error) == path) return true;
    }
    return false;
}

TEST(BatchMode, AFileSwappedForALinkDuringTheComputationIsLeftAloneAndSoIsTheLinksTarget) {
    ScratchDir dir;
    const std::string slow = slowSpecification();
    const std::string other = "a file that was never read\n";
    writeFile(dir.file("spec.txt"), slow);
    writeFile(dir.file("other.txt"), other);
    ScratchDir log;
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.path().c_str()) != 0) _exit(127);
        int devNull = open("/dev/null", O_RDWR);
        int output = open(log.file("output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(devNull, 0);
        dup2(output, 1);
        dup2(output, 2);
        const std::string program = programPath("tabelor");
        execl(program.c_str(), program.c_str(), "spec.txt", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Once the file is read (held open), stop the program, put a link to another
    // file in its place, and let it go on.
    while (!holdsOpen(child, dir.file("spec.txt")) && waitpid(child, nullptr, WNOHANG) == 0) usleep(200);
    kill(child, SIGSTOP);
    const bool stillComputing = readFile(dir.file("spec.txt")) == slow;
    std::filesystem::rename(dir.file("spec.txt"), dir.file("read.txt"));
    std::filesystem::create_symlink("other.txt", dir.file("spec.txt"));
    kill(child, SIGCONT);
    int status = 0;
    waitpid(child, &status, 0);
    if (!stillComputing) GTEST_SKIP() << "the table was written before the file could be swapped";
    const std::string output = readFile(log.file("output"));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 74) << status << output;
    EXPECT_NE(output.find("* Erro ao gravar spec.txt: o arquivo lido foi trocado ou removido; nada foi gravado\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(readFile(dir.file("other.txt")), other);  // the link's target untouched
    EXPECT_EQ(readFile(dir.file("read.txt")), slow);    // and the file read as well
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("spec.txt")));
    EXPECT_EQ(directoryEntries(dir.path()), (std::vector<std::string>{"other.txt", "read.txt", "spec.txt"}));
}

/// Sets or clears the immutable flag of a file; false where the file system or
/// the user's rights do not allow it.
bool setImmutable(const std::string& path, bool on) {
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

TEST(BatchMode, AFailedReplacementIsToldAndTheRunGoesOn) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    writeFile(dir.file("b.txt"), cauerSpecification);
    // An immutable file cannot be written or renamed over, even by root (EPERM).
    if (!setImmutable(dir.file("a.txt"), true)) GTEST_SKIP() << "no immutable files here";
    const auto run = runProgram("tabelor", "", RunOptions{{"--json", "a.txt", "b.txt"}, {}, dir.path()});
    setImmutable(dir.file("a.txt"), false);
    EXPECT_EQ(run.exitStatus, 74) << run.output;
    EXPECT_NE(run.output.find("* Erro ao gravar a.txt: acesso negado\n"), std::string::npos) << run.output;
    EXPECT_EQ(lastLine(run.output), "* Tabelas näo gravadas: a.txt");
    EXPECT_EQ(readFile(dir.file("a.txt")), cauerSpecification);
    expectTableFile(dir.file("b.txt"));
    // No temporary, and no JSON of a table whose file was not written.
    EXPECT_EQ(directoryEntries(dir.path()), (std::vector<std::string>{"a.txt", "b.json", "b.txt"}));
}

TEST(ReplaceWithTableFile, KeepsThePermissionsAndLeavesNoTemporary) {
    const TabelorState state = testing::twoFilterState();
    ScratchDir dir;
    writeFile(dir.file("spec.txt"), "old");
    ASSERT_EQ(chmod(dir.file("spec.txt").c_str(), 0640), 0);
    replaceWithTableFile(dir.file("spec.txt"), state.table, state.params, state.tableComputed);
    EXPECT_TRUE(startsWith(readFile(dir.file("spec.txt")), "2 filtros\n"));
    struct stat info {};
    ASSERT_EQ(stat(dir.file("spec.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"spec.txt"});
}

TEST(ReplaceWithTableFile, ReplacesTheTargetOfASymbolicLink) {
    const TabelorState state = testing::twoFilterState();
    ScratchDir dir;
    writeFile(dir.file("real.txt"), "old");
    std::filesystem::create_symlink("real.txt", dir.file("link.txt"));
    replaceWithTableFile(dir.file("link.txt"), state.table, state.params, state.tableComputed);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
    EXPECT_TRUE(startsWith(readFile(dir.file("real.txt")), "2 filtros\n"));
}

}  // namespace
}  // namespace tabelor
