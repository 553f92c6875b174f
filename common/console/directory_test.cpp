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
    // Printing the mask and the name tells which row failed, since the rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(directory::maskMatches(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

// Columns as wide as the longest name and two blanks, as many as fit, filled
// line by line; a name wider than the line takes a line of its own.
TEST(DirectoryMask, ColumnsSizedToTheNames) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(directory::columnLines({}, 79), Lines{});
    EXPECT_EQ(directory::columnLines({"a", "bb", "c"}, 79), Lines{"a   bb  c"});
    EXPECT_EQ(directory::columnLines({"relatório.txt", "a", "b"}, 31), Lines({"relatório.txt  a", "b"}));
    EXPECT_EQ(directory::columnLines({"abcd", "ef"}, 10), Lines({"abcd  ef"}));   // the last column needs no gap
    EXPECT_EQ(directory::columnLines({"abcd", "ef"}, 9), Lines({"abcd", "ef"}));
    EXPECT_EQ(directory::columnLines({std::string(100, 'x'), "y"}, 79), Lines({std::string(100, 'x'), "y"}));
}

// The current folder belongs to the whole process: it is set back before scratch_ is destroyed,
// and while it is changed the tests can use masks without a path.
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

TEST_F(ListDirectory, ColumnsSortedByName) {
    for (const char* name : {"g.txt", "b.txt", "a.txt", "README", "c.pol", "f.txt", "e.txt"}) touch(name);
    ScriptedConsole console("*.txt\r");
    listDirectory();
    EXPECT_EQ(console.output(),
              "\nMáscara para diretório: *.* → *.txt\n\n"
              "a.txt  b.txt  e.txt  f.txt  g.txt\n");
}

// Linux names as they are: longer than 8+3, with several dots or none; folders
// (and links to folders) end in '/', "." and ".." too.
TEST_F(ListDirectory, NamesAsTheyAreAndFoldersMarked) {
    touch("README");
    touch("run2.sp");
    touch("especificação.final.txt");
    std::filesystem::create_directory(scratch_.file("png"));
    std::filesystem::create_directory_symlink("png", scratch_.file("figuras"));
    ScriptedConsole console("\r");
    listDirectory();
    EXPECT_EQ(console.output(),
              "\nMáscara para diretório: *.*\n\n"
              "./                       ../                      README\n"
              "especificação.final.txt  figuras/                 png/\n"
              "run2.sp\n");
}

// With no cell written the cursor is still in column 1, so the closing line end is left out.
TEST_F(ListDirectory, NothingMatchesOnlyLineEnds) {
    touch("a.txt");
    ScriptedConsole console("*.pol\r");
    listDirectory();
    EXPECT_EQ(console.output(), "\nMáscara para diretório: *.* → *.pol\n\n");
}

TEST_F(ListDirectory, MaskNamesAFolder) {
    std::filesystem::create_directory(scratch_.file("examples"));
    touch("examples/a.txt");
    touch("examples/b.txt");
    touch("examples/c.spc");
    std::filesystem::create_directory(scratch_.file("examples/sub.txt"));
    ScriptedConsole console("examples/*.txt\r");
    listDirectory();
    const std::string out = console.output();
    EXPECT_EQ(out.substr(out.find("\n\n") + 2), "a.txt     b.txt     sub.txt/\n");
}

// Names are the file system's bytes: control codes (an escape sequence, a line
// feed) and bytes that are not UTF-8 would act on the terminal or break the
// columns; they are shown as '?' and as the character of the byte's number.
TEST_F(ListDirectory, ControlCodesInNamesAreShownAsQuestionMarks) {
    for (const char* name : {"a\x1b[31m.x", "n\nl.p", "t\tb.c", "\xff.z"}) touch(name);
    ScriptedConsole console("\r");
    listDirectory();
    const std::string out = console.output();
    EXPECT_EQ(out.substr(out.find("\n\n") + 2), "./        ../       a?[31m.x  n?l.p     t?b.c     \u00ff.z\n");
}

}  // namespace
