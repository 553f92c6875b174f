#include "tabelor/shell/batch.h"

#include "tabelor/model/state.h"
#include "testing/run_program.h"
#include "testing/tabelor_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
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

/// A fifth-order Cauer filter (one zero at the origin and one at infinity).
const std::string cauerSpecification =
    "1 filtros\n"
    " n        Amax/min px/y fx/y\n"
    " 5    1.0000000000    1  1 -1\n"
    "     40.0000000000    1  1 -1\n";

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

TEST(BatchMode, AMissingSecondFileFallsBackToTheCommandLoop) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    const auto run = runProgram("tabelor", "", RunOptions{{"a.txt", "missing.txt", "a.txt"}, {}, dir.path()});
    EXPECT_NE(run.output.find("Arquivo inexistente"), std::string::npos) << run.output;
    // the command loop's prompt follows; its input then ends the program
    EXPECT_NE(run.output.find("\n#", run.output.find("Arquivo inexistente")), std::string::npos) << run.output;
    EXPECT_EQ(run.exitStatus, 255);
    EXPECT_NE(readFile(dir.file("a.txt")).find("│Polinômios E(s)"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.txt")));
}

TEST(BatchMode, ARefusedSpecificationIsNotOverwritten) {
    ScratchDir dir;
    const std::string refused = "1 filtros\n n        Amax/min px/y fx/y\n42    1.0000000000    1\n     40.0000000000    1\n";
    writeFile(dir.file("bad.txt"), refused);
    const auto run = runProgram("tabelor", "", RunOptions{{"bad.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 255) << run.output;  // back in the command loop, whose input ends
    EXPECT_EQ(readFile(dir.file("bad.txt")), refused);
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
    EXPECT_EQ(run.exitStatus, 0) << run.output;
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

/// Runs tabelor on one file with the file size limit set: writing past it kills
/// the process with SIGXFSZ, as a crash in the middle of the write would.
int runWithFileSizeLimit(const std::string& folder, const std::string& file, rlim_t limit) {
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(devNull, 2);
        const std::string program = programPath("tabelor");
        execl(program.c_str(), program.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(BatchMode, AWriteKilledHalfwayLeavesTheSpecificationWhole) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    const int status = runWithFileSizeLimit(dir.path(), "a.txt", 1024);  // the table is a few kilobytes
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(readFile(dir.file("a.txt")), cauerSpecification);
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

TEST(BatchMode, AFailedReplacementReportsTheSystemErrorNumber) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), cauerSpecification);
    // An immutable file cannot be renamed over, even by root: EPERM, error number 1,
    // which is also the termination code of a missing graphics driver.
    if (!setImmutable(dir.file("a.txt"), true)) GTEST_SKIP() << "no immutable files here";
    const auto run = runProgram("tabelor", "", RunOptions{{"a.txt"}, {}, dir.path()});
    setImmutable(dir.file("a.txt"), false);
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find("Erro no. 1"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Driver"), std::string::npos) << run.output;
    EXPECT_EQ(readFile(dir.file("a.txt")), cauerSpecification);
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"a.txt"});  // the temporary removed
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
