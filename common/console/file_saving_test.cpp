/*
 * Saves through saveTextFile and FileSave into a ScratchDir, then checks three things: the content
 * now on disk, the message shown or returned, and the folder's listing, where a forgotten
 * temporary would appear. A ScriptedConsole is set up before a save so that its error line can be
 * compared. Two cases need a process of a special kind: one without root's rights, and a forked
 * child with a file size limit.
 */
#include "common/console/file_saving.h"
#include "common/console/scripted_console.h"
#include "testing/run_program.h"
#include "testing/unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

// Hidden names are listed too, so a leftover ".NAME.PID.tmp" shows up. Sorted, because
// directory_iterator gives no fixed order.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The text is copied into the lambda, which therefore does not depend on the caller's string.
auto writes(const std::string& text) {
    return [text](TextFileWriter& file) { file << text; };
}

TEST(SaveTextFile, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporary) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), "old");
    // A mode that a new file would not get by itself under the common umask 022 (0666 becomes
    // 0644), so 0640 afterwards shows that it was carried over to the temporary before the rename.
    ASSERT_EQ(chmod(dir.file("a.txt").c_str(), 0640), 0);
    ScriptedConsole console("");
    EXPECT_TRUE(saveTextFile(dir.file("a.txt"), writes("new\n")));
    EXPECT_TRUE(saveTextFile(dir.file("b.txt"), writes("fresh\n")));
    EXPECT_EQ(readFile(dir.file("a.txt")), "new\n");
    EXPECT_EQ(readFile(dir.file("b.txt")), "fresh\n");
    struct stat info {};
    ASSERT_EQ(stat(dir.file("a.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(console.output(), "");
}

// A rename over the link's own name would turn it into a regular file; the save has to resolve the
// link first and put its temporary beside the target.
TEST(SaveTextFile, ALinkStaysALinkAndItsTargetIsReplaced) {
    ScratchDir dir;
    writeFile(dir.file("real.txt"), "old");
    std::filesystem::create_symlink("real.txt", dir.file("link.txt"));
    ScriptedConsole console("");
    EXPECT_TRUE(saveTextFile(dir.file("link.txt"), writes("new\n")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(readFile(dir.file("real.txt")), "new\n");
}

TEST(SaveTextFile, AFailureIsToldWithTheNameAndTheReasonAndLeavesTheOldFile) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    writeFile(dir.file("file"), "");
    // The first four fail while the FileSave is constructed, so the text is never asked for.
    // /dev/full opens without trouble and fails only once text is written, which tests the error
    // kept by the writer.
    const struct {
        std::string name;
        const char* reason;
    } cases[] = {
        {dir.file("missing/a.txt"), "pasta inexistente"},
        {dir.file("folder"), "é uma pasta"},
        {dir.file("file/a.txt"), "parte do caminho näo é uma pasta"},
        {"/proc/nope.txt", "a pasta näo aceita arquivos novos"},  // the folder is there, and takes no file
        {"/dev/full", "disco cheio"},  // a device is written directly, and is full
    };
    for (const auto& c : cases) {
        ScriptedConsole console("");
        EXPECT_FALSE(saveTextFile(c.name, writes(std::string(100000, 'x'))));
        // The message starts with "[*] " in the code, but its brackets are colour switches on that
        // channel and do not appear.
        EXPECT_EQ(console.output(), "* Erro ao gravar " + c.name + ": " + c.reason + "\n");
    }
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"file", "folder"}));
}

TEST(SaveTextFile, AFileTheUserMayNotWriteIsNotReplaced) {
    // Root writes every file: the save runs as a user without its rights.
    ScratchDir dir;
    writeFile(dir.file("kept.txt"), "old");
    // Anyone may create and rename in this folder, and a rename needs no right to the file it
    // replaces. Only the save's own check of write access keeps the 0444 file from being replaced.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    ASSERT_EQ(chmod(dir.file("kept.txt").c_str(), 0444), 0);
    EXPECT_TRUE(testing_support::passesUnprivileged([&] {
        ScriptedConsole console("");
        return !saveTextFile(dir.file("kept.txt"), writes("new\n")) &&
               console.output() == "* Erro ao gravar " + dir.file("kept.txt") + ": acesso negado\n";
    }));
    EXPECT_EQ(readFile(dir.file("kept.txt")), "old");
}

TEST(SaveTextFile, AWriteThatFailsHalfwayRemovesItsTemporary) {
    ScratchDir dir;
    writeFile(dir.file("a.txt"), "old");
    // The file size limit makes the write fail (EFBIG, SIGXFSZ ignored as the
    // programs do), as a full disk would: in a child, so the limit stays there.
    const pid_t child = fork();
    if (child == 0) {
        // Left at its default, the signal would kill the child at the limit instead of letting the
        // write fail with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes fit and the 100000 asked for do not, so the temporary is already partly
        // written when the error comes.
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        ScriptedConsole console("");
        const bool saved = saveTextFile(dir.file("a.txt"), writes(std::string(100000, 'x')));
        const bool told = console.output() == "* Erro ao gravar " + dir.file("a.txt") + ": limite de tamanho de arquivo excedido\n";
        // The exit code carries both results to the parent. _exit stops the child here, so that it
        // does not return into the test runner and go on with the tests as a second copy.
        _exit(!saved && told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so WIFEXITED is checked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(dir.file("a.txt")), "old");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"a.txt"});
}

TEST(SaveTextFile, RemovesWhatAKilledSaveOfTheSameNameLeft) {
    ScratchDir dir;
    // A process number that is surely not running, and one that is (the test's parent).
    const std::string stale = ".a.txt.2147483646.tmp";
    // The parent is alive, so kill with signal 0 does not report ESRCH and its temporary must
    // stay: it may belong to a save still in progress.
    const std::string running = ".a.txt." + std::to_string(getppid()) + ".tmp";
    // The last name has a dead process number as well, but the prefix ".a.txt." does not match it:
    // a save cleans up after its own name only.
    for (const std::string& name : {stale, running, std::string(".b.txt.2147483646.tmp")}) writeFile(dir.file(name), "x");
    ScriptedConsole console("");
    EXPECT_TRUE(saveTextFile(dir.file("a.txt"), writes("new\n")));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{".a.txt." + std::to_string(getppid()) + ".tmp",
                                                              ".b.txt.2147483646.tmp", "a.txt"}));
}

// stat follows a link and gives the device and inode of the file behind it; lstat looks at the
// name itself and tells whether it is a link. The path must exist, since neither call is checked.
FileIdentity identityOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    struct stat name {};
    lstat(path.c_str(), &name);
    return {info.st_dev, info.st_ino, S_ISLNK(name.st_mode)};
}

// The three blocks run in order on the same folder, each starting from the names the one before it
// left.
TEST(FileSave, ReplacesOnlyTheFileThatWasRead) {
    ScratchDir dir;
    writeFile(dir.file("spec.txt"), "read");
    writeFile(dir.file("other.txt"), "other");
    const FileIdentity read = identityOf(dir.file("spec.txt"));
    ScriptedConsole console("");
    {
        // Replaced by a link to another file after it was read: neither is touched.
        std::filesystem::rename(dir.file("spec.txt"), dir.file("kept.txt"));
        // The rename took the inode that was read to kept.txt, so spec.txt now leads to another
        // one.
        std::filesystem::create_symlink("other.txt", dir.file("spec.txt"));
        FileSave save(dir.file("spec.txt"), read);
        save.writer() << "table";
        EXPECT_EQ(save.commit(), "o arquivo lido foi trocado ou removido; nada foi gravado");
        EXPECT_EQ(readFile(dir.file("other.txt")), "other");
        EXPECT_EQ(readFile(dir.file("kept.txt")), "read");
    }
    {
        // A link to the very file read, that was not a link when it was read: left alone too.
        std::filesystem::remove(dir.file("spec.txt"));
        // Device and inode match what was read this time; the save is refused only because the
        // name was not a link then.
        std::filesystem::create_symlink("kept.txt", dir.file("spec.txt"));
        FileSave save(dir.file("spec.txt"), read);
        save.writer() << "table";
        EXPECT_NE(save.commit(), "");
        EXPECT_EQ(readFile(dir.file("kept.txt")), "read");
    }
    {
        // Still the file read, through a link that was there when it was read: replaced.
        FileSave save(dir.file("spec.txt"), identityOf(dir.file("spec.txt")));
        // The identity was taken with the link in place, so the link is accepted and the rename
        // goes to its target, kept.txt.
        save.writer() << "table";
        EXPECT_EQ(save.commit(), "");
        EXPECT_EQ(readFile(dir.file("kept.txt")), "table");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("spec.txt")));
    }
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"kept.txt", "other.txt", "spec.txt"}));
}

}  // namespace
