#include "common/console/directory.h"
#include "common/console/directory_mask.h"
#include "common/console/scripted_console.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

struct MaskCase {
    const char* mask;
    const char* name;
    bool matches;
};

TEST(DirectoryMask, WildcardsAsUsersExpect) {
    const MaskCase cases[] = {
        {"*.*", "README", true},        // with or without a dot
        {"*.*", "a.txt", true},
        {"*.*", "..", true},
        {"*", "a.txt", true},
        {"*.txt", "a.txt", true},
        {"*.txt", "a.TXT", false},      // case-sensitive
        {"*.txt", "a.txt.bak", false},
        {"?.pol", "x.pol", true},
        {"?.pol", "xy.pol", false},
        {"fil*.*", "filtro", true},
        {"fil*.*", "afiltro", false},
        {"ação.*", "ação.txt", true},   // a character beyond ASCII is one '?'
        {"a?ão.txt", "ação.txt", true},
    };
    for (const auto& c : cases) EXPECT_EQ(directory::maskMatches(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

TEST(DirectoryMask, EntryCells) {
    EXPECT_EQ(directory::entryCell("README"), "   README.   ");
    EXPECT_EQ(directory::entryCell(".."), "         .  .");
    EXPECT_EQ(directory::entryCell("."), "         .   ");
    EXPECT_EQ(directory::entryCell("filtro.pol"), "   filtro.pol");
    EXPECT_EQ(directory::entryCell("relatório.txt"), "");  // nine characters before the dot
    EXPECT_EQ(directory::entryCell("a.html"), "");
}

class ListDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(scratch_.path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }
    void touch(const std::string& name) { testing_support::writeFile(scratch_.file(name), ""); }

    testing_support::ScratchDir scratch_;
    std::filesystem::path previous_;
};

TEST_F(ListDirectory, ThreeColumnsSortedByName) {
    for (const char* name : {"g.txt", "b.txt", "a.txt", "README", "c.pol", "f.txt", "e.txt"}) touch(name);
    ScriptedConsole console("*.txt\r");
    listDirectory();
    EXPECT_EQ(console.output(),
              "\nMáscara para diretório: *.* → *.txt\n\n"
              "        a.txt        b.txt        e.txt\n"
              "        f.txt        g.txt\n");
}

TEST_F(ListDirectory, EveryEntryWithTheDefaultMask) {
    touch("README");
    touch("x.pol");
    ScriptedConsole console("\r");
    listDirectory();
    EXPECT_EQ(console.output(),
              "\nMáscara para diretório: *.*\n\n"
              "         .            .  .   README.   \n"
              "        x.pol\n");
}

TEST_F(ListDirectory, SevenEntriesFillTwoLinesAndOne) {
    for (const char* name : {"1.a", "2.a", "3.a", "4.a", "5.a", "6.a", "7.a"}) touch(name);
    ScriptedConsole console("*.a\r");
    listDirectory();
    const std::string out = console.output();
    EXPECT_EQ(out.substr(out.find("\n\n") + 2),
              "        1.  a        2.  a        3.  a\n"
              "        4.  a        5.  a        6.  a\n"
              "        7.  a\n");
}

TEST_F(ListDirectory, NothingMatchesOnlyLineEnds) {
    touch("a.txt");
    ScriptedConsole console("*.pol\r");
    listDirectory();
    EXPECT_EQ(console.output(), "\nMáscara para diretório: *.* → *.pol\n\n");
}

TEST_F(ListDirectory, MaskNamesAFolderAndLongNamesTakeALine) {
    std::filesystem::create_directory(scratch_.file("examples"));
    touch("examples/a.txt");
    touch("examples/especificação.txt");
    touch("examples/b.txt");
    touch("examples/c.spc");
    ScriptedConsole console("examples/*.txt\r");
    listDirectory();
    const std::string out = console.output();
    EXPECT_EQ(out.substr(out.find("\n\n") + 2),
              "        a.txt        b.txt\n"
              "especificação.txt\n");
}

// Names are the file system's bytes: control codes (an escape sequence, a line
// feed) and bytes that are not UTF-8 would act on the terminal or break the
// columns; they are shown as '?' and as the character of the byte's number.
TEST_F(ListDirectory, ControlCodesInNamesAreShownAsQuestionMarks) {
    for (const char* name : {"a\x1b[31m.x", "n\nl.p", "t\tb.c", "\xff.z"}) touch(name);
    ScriptedConsole console("\r");
    listDirectory();
    const std::string out = console.output();
    EXPECT_EQ(out.substr(out.find("\n\n") + 2),
              "         .            .  .   a?[31m.  x\n"
              "      n?l.  p      t?b.  c        \u00ff.  z\n");
}

}  // namespace
