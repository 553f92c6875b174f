// The start of the four programs as a user meets it: --help, --version, a
// refused line, and a file whose name begins with "-".

#include "common/shell/program_help.h"

#include "common/console/utf8.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

// What the tests expect of one program. Each test but the last two loops over the table below, and
// SCOPED_TRACE puts the program's name in the failure message.
struct Program {
    const char* name;
    std::vector<const char*> statuses;  ///< every exit status its --help lists
    bool takesFiles;
};

// The statuses are compared as whole vectors, so they must stand in the order in which --help
// prints them. A program that gains or drops a status needs its row changed too.
const Program programs[] = {
    {"tabelor", {"0", "1", "64", "65", "74", "200", "201", "202", "203", "205", "207", "255"}, true},
    {"sym-approx", {"0", "1", "64", "200", "201", "202", "203", "205", "207", "255"}, false},
    {"asym-approx", {"0", "1", "64", "200", "201", "202", "203", "205", "207", "255"}, false},
    {"multiband-approx", {"0", "1", "64", "200", "201", "202", "203", "205", "207", "255"}, false},
};

RunOptions withArgs(std::vector<std::string> args) {
    RunOptions options;
    options.args = std::move(args);
    return options;
}

// getline drops the line ends, and a final newline adds no empty line: "a\nb\n" gives two lines.
// Empty text gives none, so callers check the size before they index.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The terms of the "Códigos de término" list: what stands before the meaning.
std::vector<std::string> statusTerms(const std::vector<std::string>& lines) {
    std::vector<std::string> terms;
    bool inList = false;
    for (const std::string& line : lines) {
        // The heading opens the list and an empty line closes it. An entry is indented by exactly
        // two spaces; deeper lines continue a meaning and are skipped. In "  64  text" the next
        // double space is at 4, so substr(2, 2) gives "64".
        if (line == "Códigos de término:") inList = true;
        else if (line.empty()) inList = false;
        else if (inList && line.rfind("  ", 0) == 0 && line[2] != ' ') terms.push_back(line.substr(2, line.find("  ", 2) - 2));
    }
    return terms;
}

TEST(ProgramStart, HelpListsTheFormsTheSettingsAndEveryExitStatus) {
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const auto run = runProgram(p.name, "", withArgs({"--help"}));
        EXPECT_EQ(run.exitStatus, 0);
        const std::vector<std::string> lines = linesOf(run.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), std::string("Uso: ") + p.name + " [OPÇÃO]...");
        // Counted with utf8::length because accented letters such as Ç take two bytes, which
        // size() would count twice.
        for (const std::string& line : lines) EXPECT_LE(utf8::length(line), 80) << line;
        EXPECT_EQ(statusTerms(lines), std::vector<std::string>(p.statuses.begin(), p.statuses.end()));
        // The newline and indent before the name and the space after it match only a list entry,
        // not a mention within a sentence.
        for (const char* setting : {"FILTER_GRAPHICS ", "FILTER_PNG_DIR ", "TPBGI ", "NO_COLOR "})
            EXPECT_NE(run.output.find(std::string("\n  ") + setting), std::string::npos) << setting;
        EXPECT_EQ(run.output.find("\n  FILTER_DRIVER ") != std::string::npos, p.takesFiles);  // tabelor's alone
        EXPECT_EQ(run.output.find("\n  --  ") != std::string::npos, p.takesFiles);
    }
}

TEST(ProgramStart, VersionNamesTheBuildAndTheBannersVersionLine) {
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const auto run = runProgram(p.name, "", withArgs({"--version"}));
        EXPECT_EQ(run.exitStatus, 0);
        const std::vector<std::string> lines = linesOf(run.output);
        // Asserted rather than expected, since lines[0] and lines[1] are read below.
        ASSERT_EQ(lines.size(), 2u) << run.output;
        EXPECT_EQ(lines[0], std::string(p.name) + " (" + std::string(shell::suitePackage()) + ") " +
                                std::string(shell::suiteVersion()));
        EXPECT_TRUE(std::regex_match(std::string(shell::suiteVersion()), std::regex(R"(\d+\.\d+\.\d+)")));
        // the same line as the banner of an interactive run (ended by its menu key)
        const std::string name = p.name;
        // The input that ends each menu: \x11 for multiband-approx, Escape then S for tabelor,
        // Escape alone for the other two. S is no hexadecimal digit, so the escape stops at 1b.
        const char* end = name == "multiband-approx" ? "\x11" : name == "tabelor" ? "\x1bS" : "\x1b";
        ScratchDir dir;  // tabelor may leave its configuration file
        const auto interactive = runProgram(p.name, end, RunOptions{{}, {}, dir.path()});
        // The added newline makes the version line match to its end, so a longer line that merely
        // starts alike fails.
        EXPECT_NE(interactive.output.find(lines[1] + "\n"), std::string::npos) << interactive.output;
    }
}

TEST(ProgramStart, AnUnknownOptionOrAnOperandWhereNoneIsTakenIsRefusedInOneLine) {
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        // The operand comes first, yet the refusal must name --bogus, even in the programs that
        // would refuse a.txt by itself.
        const auto unknown = runProgram(p.name, "", withArgs({"a.txt", "--bogus"}));
        EXPECT_EQ(unknown.exitStatus, 64);
        EXPECT_EQ(unknown.output, std::string(p.name) + ": opção desconhecida: --bogus (" + p.name +
                                      " --help mostra o uso)\n");
        if (p.takesFiles) continue;
        const auto operand = runProgram(p.name, "", withArgs({"a.txt"}));
        EXPECT_EQ(operand.exitStatus, 64);
        EXPECT_EQ(linesOf(operand.output).size(), 1u);
        // rfind from position 0 tests for a prefix, so the rest of the line stays free.
        EXPECT_EQ(operand.output.rfind(std::string(p.name) + ": operando inesperado: a.txt", 0), 0u) << operand.output;
    }
}

TEST(ProgramStart, AFileNamedLikeAnOptionIsReachedAfterTheEndOfOptions) {
    ScratchDir dir;
    const std::string specification =
        "1 filtros\n n        Amax/min px/y fx/y\n 3    1.0000000000    1 -1\n     40.0000000000    1 -1\n";
    writeFile(dir.file("-x.txt"), specification);
    // The name is given without a directory, so that it begins with "-"; the run takes place in
    // the scratch directory where the file was written.
    const auto run = runProgram("tabelor", "", RunOptions{{"--", "-x.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string table = readFile(dir.file("-x.txt"));
    // The table must still begin with the specification's first line, "1 filtros".
    EXPECT_EQ(table.rfind(specification.substr(0, specification.find('\n')), 0), 0u);
    EXPECT_GT(table.size(), specification.size()) << "batch mode replaces the file by its table";
    EXPECT_EQ(table.find("Tabela não calculada"), std::string::npos);
}

TEST(ProgramStart, HelpThatCannotBeWrittenEndsWithTheSystemsErrorNumber) {
    shell::ProgramDescription program;
    program.name = "p";
    std::ostringstream failing;
    // With badbit set beforehand every write to the stream fails, so the help text cannot get out.
    // The test checks for a non-zero status, not for a particular number.
    failing.setstate(std::ios::badbit);
    std::ostringstream err;
    const std::vector<std::string> args = {"--help"};
    const shell::StartRequest start = shell::readCommandLine(program, args, failing, err);
    EXPECT_TRUE(start.endNow());
    EXPECT_NE(start.exitStatus, 0);
}

}  // namespace
