/*
 * Checks what readWholeFile makes of a name: missing, refused with a reason in the user's
 * language, or read, with the text, the file's identity and a descriptor still open. These tests
 * build their files in a ScratchDir and add /dev/zero as a device. The last two tests check the
 * words given for system error numbers and the form in which a file name may reach the terminal.
 */
#include "common/console/file_reading.h"
#include "testing/run_program.h"
#include "testing/unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::ScratchDir;
using testing_support::writeFile;

using Outcome = FileReading::Outcome;

TEST(ReadWholeFile, OnlyANameThatLeadsNowhereIsMissing) {
    ScratchDir dir;
    writeFile(dir.file("file"), "1\n");
    std::filesystem::create_symlink("nothing-here", dir.file("dangling"));
    // The first two names fail with ENOENT, the third with ENOTDIR because "file" is not a folder;
    // both must count as missing, not as refused.
    for (const std::string name : {"absent", "dangling", "file/below"})
        EXPECT_EQ(readWholeFile(dir.file(name)).outcome, Outcome::missing) << name;
}

TEST(ReadWholeFile, WhatIsNotATextFileIsRefusedAtOnceWithItsOwnWords) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);  // no writer: reading would block
    writeFile(dir.file("empty"), "");
    writeFile(dir.file("blank"), " \r\n\n\t\n");
    // Once the byte order mark is dropped only a line end remains, so this counts as empty like
    // the blank file.
    writeFile(dir.file("mark only"), "\xEF\xBB\xBF\n");
    // Sparse: above the limit without taking the space.
    writeFile(dir.file("huge"), "");
    ASSERT_EQ(truncate(dir.file("huge").c_str(), static_cast<off_t>(maxReadableFileSize) + 1), 0);
    // Size alone cannot settle these: /dev/zero never comes to an end, so the kind of file has to
    // be checked before anything is read.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.path(), "é uma pasta"},
        {dir.file("fifo"), "näo é um arquivo comum"},
        {"/dev/zero", "näo é um arquivo comum"},
        {dir.file("empty"), "vazio"},
        {dir.file("blank"), "vazio"},
        {dir.file("mark only"), "vazio"},
        {dir.file("huge"), "grande demais (limite de 64 MB)"},
    };
    for (const auto& c : cases) {
        const FileReading reading = readWholeFile(c.path);
        EXPECT_EQ(reading.outcome, Outcome::refused) << c.path;
        EXPECT_EQ(reading.reason, c.reason) << c.path;
    }
}

TEST(ReadWholeFile, AFileTheUserMayNotReadIsRefused) {
    // Root reads every file: the read runs as a user without its rights.
    ScratchDir dir;
    writeFile(dir.file("secret"), "1\n");
    // Others may enter the folder, so the refusal comes from the file's own mode 0.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(dir.file("secret").c_str(), 0), 0);
    EXPECT_TRUE(testing_support::passesUnprivileged([&] {
        const FileReading reading = readWholeFile(dir.file("secret"));
        return reading.outcome == Outcome::refused && reading.reason == "acesso negado";
    }));
}

TEST(ReadWholeFile, ReadsTheWholeFileWithoutItsByteOrderMarkAndKeepsItOpen) {
    ScratchDir dir;
    // The literal is split because a hex escape takes in all hex digits that follow: joined, the 1
    // would be read as part of \xBF1.
    writeFile(dir.file("spec.txt"), "\xEF\xBB\xBF" "1 filtros\n");
    std::filesystem::create_symlink("spec.txt", dir.file("link.txt"));
    struct stat info {};
    ASSERT_EQ(stat(dir.file("spec.txt").c_str(), &info), 0);
    for (const std::string name : {"spec.txt", "link.txt"}) {
        const FileReading reading = readWholeFile(dir.file(name));
        ASSERT_EQ(reading.outcome, Outcome::read);
        EXPECT_EQ(reading.content, "1 filtros\n");
        // stat followed the link, so device and inode are the same under both names; only the
        // third field tells them apart.
        EXPECT_EQ(reading.identity, (FileIdentity{info.st_dev, info.st_ino, name == "link.txt"}));
        EXPECT_GE(reading.descriptor.get(), 0);
    }
}

TEST(FileErrorReason, TheSystemsNumbersInTheUsersWords) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOENT, "pasta inexistente"},  {ENOTDIR, "parte do caminho näo é uma pasta"}, {EISDIR, "é uma pasta"},
        {EACCES, "acesso negado"},      {EPERM, "acesso negado"},       {ENOSPC, "disco cheio"},
        {EDQUOT, "disco cheio"},        {EROFS, "disco protegido contra gravaçäo"},
        {EFBIG, "limite de tamanho de arquivo excedido"},       {EIO, "erro de entrada e saída no disco"},
        // An error without words of its own is still said in words, the system's.
        {EHWPOISON, "falha do sistema (Memory page has hardware error)"},
    };
    for (const auto& c : cases) EXPECT_EQ(fileErrorReason(c.error), c.reason) << c.error;
    // A missing file is a missing folder only where the folder is missing.
    EXPECT_EQ(fileErrorReason(ENOENT, "/proc/nope.txt"), "a pasta näo aceita arquivos novos");
    // The error number is the same as above, but /proc exists and this folder does not: the path
    // decides the words.
    EXPECT_EQ(fileErrorReason(ENOENT, "/nonexistent-folder/nope.txt"), "pasta inexistente");
}

TEST(ShownFileName, ControlCharactersCannotReachTheTerminal) {
    // ESC ]0; up to BEL sets a terminal's window title; turning the two control bytes into '?'
    // breaks the sequence and leaves the rest readable.
    EXPECT_EQ(shownFileName("a\x1b]0;title\x07.txt"), "a?]0;title?.txt");
    EXPECT_EQ(shownFileName("tabela ä.txt"), "tabela ä.txt");
}

}  // namespace
