// The configuration file tabelor2.cfg, read at start-up and written at the
// end: tabelor is started on a prepared file, keeps every parameter (Enter
// through the parameters menu, then S to save the configuration) and ends.

#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace tabelor_test;
using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

// Puts CR LF after every line, the last one included, as saveConfiguration does; the comparisons
// are byte for byte.
std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// Index 0 is the version, 1 to 10 the flags, 11 to 14 the integers and 15 to 22 the reals. The
// tests below pick lines by these indices, and index i is line i + 1 of the file.
const std::vector<std::string> defaultLines = {
    "1.4j de 21/07/06", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "FALSE", "TRUE", "FALSE", "TRUE",
    "8", "5", "26", "18",
    " 1.00000000000000E-0013", "-1.10000000000000E+0000", " 1.10000000000000E+0000", " 1.00000000000000E-0012",
    " 1.00000000000000E-0011", " 1.00000000000000E-0010", " 1.00000000000000E-0007", " 1.00000000000000E-0013",
};

// Every value differs from its default.
const std::vector<std::string> changedLines = {
    "1.4j de 21/07/06", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "TRUE", "FALSE", "TRUE", "FALSE",
    "12", "7", "30", "20",
    " 1.23456789012345E-0014", "-2.50000000000000E+0000", " 3.75000000000001E-0001", " 9.87654321098765E-0011",
    " 2.00000000000000E-0009", " 5.00000000000000E-0008", " 4.44444444444444E-0005", " 1.00000000000000E-0006",
};

// The 22 Enters keep the stored parameters, S turns on the 23rd, which asks for the save, and the
// final esc and S end the session. A new parameter in the menu would shift these keys.
const std::string keepAllAndSave = "p" + std::string(22, '\n') + "S" + esc + "S";

/// The configuration tabelor writes after starting on the given file (none if empty).
std::string roundTrip(const std::string& content, const std::string& keys = keepAllAndSave) {
    ScratchDir dir;
    // Empty content means no file at all, not an empty file: tabelor then starts from its built-in
    // values.
    if (!content.empty()) writeFile(dir.file("tabelor2.cfg"), content);
    const Transcript run = runTabelor(keys, dir);
    EXPECT_EQ(run.exitStatus, 0);
    return readFile(dir.file("tabelor2.cfg"));
}

TEST(Configuration, DefaultsAreWrittenWithCrLfLines) {
    EXPECT_EQ(roundTrip(""), crlf(defaultLines));
}

// Since no changed value equals its default, a parameter skipped on reading would show up in the
// saved file as the default.
TEST(Configuration, EveryValueSurvivesARoundTrip) {
    EXPECT_EQ(roundTrip(crlf(changedLines)), crlf(changedLines));
}

TEST(Configuration, LineFeedOnlyFileIsReadToo) {
    std::string text;
    for (const auto& line : changedLines) text += line + "\n";
    // Reading takes either line ending, but saving writes CR LF, hence the expected text differs
    // from the input.
    EXPECT_EQ(roundTrip(text), crlf(changedLines));
}

TEST(Configuration, AnotherVersionIsIgnored) {
    std::vector<std::string> lines = changedLines;
    // One digit of the year is enough: the whole version line must match, or none of the values
    // below it are taken.
    lines[0] = "1.4j de 21/07/07";
    EXPECT_EQ(roundTrip(crlf(lines)), crlf(defaultLines));
}

TEST(Configuration, OnlyACapitalTFirstMeansTrue) {
    std::vector<std::string> lines = defaultLines;
    lines[1] = "True";
    lines[2] = "false";
    lines[3] = "TRUE";
    lines[4] = "tRUE";
    // Flags 5 and 6 are the telling ones, because their results are the opposite of their
    // defaults: the empty line gives FALSE where the default is TRUE, and a lone T gives TRUE
    // where it is FALSE.
    lines[5] = "";
    lines[6] = "T";
    const std::string written = roundTrip(crlf(lines));
    std::vector<std::string> expected = defaultLines;
    expected[1] = "TRUE";
    expected[2] = "FALSE";
    expected[3] = "TRUE";
    expected[4] = "FALSE";
    expected[5] = "FALSE";
    expected[6] = "TRUE";
    EXPECT_EQ(written, crlf(expected));
}

TEST(Configuration, NumbersAreTokensWhateverTheLineLayout) {
    // Keeps the version and the ten flags, which are read line by line; from index 11 on the
    // numbers may be laid out freely.
    std::vector<std::string> lines(changedLines.begin(), changedLines.begin() + 11);
    lines.push_back("12 7   30");
    // This line holds the last integer and the first three reals, so a change of type needs no new
    // line either. The shorter spellings, such as -2.5, come back in the full scientific form.
    lines.push_back("20 1.23456789012345E-14 -2.5 0.375000000000001");
    lines.push_back("9.87654321098765e-11 2e-9 5E-8 4.44444444444444E-5 1e-6");
    EXPECT_EQ(roundTrip(crlf(lines)), crlf(changedLines));
}

TEST(Configuration, ACorruptFileIsIgnoredWholeAndNamed) {
    const auto withLine = [](int index, const std::string& text) {
        std::vector<std::string> lines = changedLines;
        lines[static_cast<std::size_t>(index)] = text;
        return crlf(lines);
    };
    const std::vector<std::string> early(changedLines.begin(), changedLines.begin() + 13);  // through the 12th value
    const struct {
        std::string content;
        std::string fault;  // what follows the file's name
    } cases[] = {
        {withLine(12, "abc"), ", linha 13: número impróprio"},
        {withLine(17, "1,5"), ", linha 18: número impróprio"},
        {crlf(early), ", linha 14: falta um valor"},
        {"\r\n", ": vazio"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        writeFile(dir.file("tabelor2.cfg"), c.content);
        // The session goes on with the built-in values, which a save on leaving writes.
        const Transcript run = runTabelor(keepAllAndSave, dir);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_TRUE(hasLine(run.lines, "* Arquivo tabelor2.cfg" + c.fault)) << c.fault;
        EXPECT_TRUE(hasLine(run.lines, "* Configuraçäo ignorada: parâmetros com os valores iniciais")) << c.fault;
        EXPECT_EQ(readFile(dir.file("tabelor2.cfg")), crlf(defaultLines)) << c.fault;
    }
}

// A number out of the range the parameters dialog takes is told with its line
// and reason and keeps its built-in value; every other value is taken.
TEST(Configuration, AValueOutOfItsRangeKeepsItsDefaultAndTheRestIsTaken) {
    const struct {
        int index;
        std::string text;
        std::string fault;
    } cases[] = {
        {11, "70000", "linha 12: número fora de -32768..32767"},
        {12, "-1", "linha 13: Decimais: de 0 a 4952"},
        {16, "1E4000", "linha 17: Aproximaçäo inicial: máximo 1E+60 em módulo"},
        {15, "0", "linha 16: Tolerância deve ser positiva"},
        {21, "10", "linha 22: Tolerância p/derivadas deve ficar entre 0 e 1"},
        {22, "10", "linha 23: Tolerância relativa deve ficar entre 0 e 1"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = changedLines;
        lines[static_cast<std::size_t>(c.index)] = c.text;
        ScratchDir dir;
        writeFile(dir.file("tabelor2.cfg"), crlf(lines));
        const Transcript run = runTabelor(keepAllAndSave, dir);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_TRUE(hasLine(run.lines, "* Arquivo tabelor2.cfg, " + c.fault + "; mantido o valor inicial")) << c.fault;
        std::vector<std::string> expected = changedLines;
        expected[static_cast<std::size_t>(c.index)] = defaultLines[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(readFile(dir.file("tabelor2.cfg")), crlf(expected)) << c.fault;
    }
}

// Batch mode too: the computation runs with the default in place of a value
// that ended it (a derivative tolerance of 10, an invalid operation).
TEST(Configuration, BatchModeGoesOnWithTheDefaultOfAValueOutOfRange) {
    std::vector<std::string> lines = defaultLines;
    lines[21] = " 1.00000000000000E+0001";
    ScratchDir dir;
    writeFile(dir.file("tabelor2.cfg"), crlf(lines));
    writeFile(dir.file("spec.txt"), cauerSpecification);
    const Transcript run = runTabelor("", dir, {"spec.txt"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(hasLine(run.lines, "* Arquivo tabelor2.cfg, linha 22: Tolerância p/derivadas deve ficar entre 0 e 1; "
                                   "mantido o valor inicial"));
    EXPECT_NE(readFile(dir.file("spec.txt")).find("Polinômios E(s)"), std::string::npos);
}

TEST(Configuration, ACorruptFileIsLeftAsItIsUnlessTheConfigurationIsSaved) {
    std::vector<std::string> lines = changedLines;
    lines[12] = "abc";
    ScratchDir dir;
    writeFile(dir.file("tabelor2.cfg"), crlf(lines));
    // Leaves without opening the parameters menu, so the save parameter stays off and nothing is
    // written.
    const Transcript run = runTabelor(std::string(esc) + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(readFile(dir.file("tabelor2.cfg")), crlf(lines));
}

TEST(Configuration, AConfigurationThatIsNoFileDoesNotHoldTheStartUp) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo(dir.file("tabelor2.cfg").c_str(), 0600), 0);  // no writer: reading would wait for ever
    const Transcript run = runTabelor(std::string(esc) + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(hasLine(run.lines, "* Arquivo tabelor2.cfg: näo é um arquivo comum"));
}

// Quitting is always possible: a configuration that cannot be saved is told,
// and one question ends the program without it (Enter) or goes back to the
// menu (N), where the parameter may be turned off.
TEST(Configuration, AConfigurationThatCannotBeSavedAsksOnceAndLetsTheUserQuit) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.file("tabelor2.cfg"));
    const std::string saveOnLeaving = "p" + std::string(22, '\n') + "S";
    const Transcript quit = runTabelor(saveOnLeaving + esc + "S" + "\n", dir);
    EXPECT_EQ(quit.exitStatus, 0);
    EXPECT_TRUE(hasLine(quit.lines, "* Erro ao gravar tabelor2.cfg: é uma pasta"));
    EXPECT_TRUE(hasLine(quit.lines, "Terminar sem salvar a configuraçäo? (S) S"));
    EXPECT_TRUE(hasLine(quit.lines, "* Configuraçäo näo salva"));

    const Transcript stay = runTabelor(saveOnLeaving + esc + "SN" + "p" + std::string(22, '\n') + "N" + esc + "S", dir);
    EXPECT_EQ(stay.exitStatus, 0);
    EXPECT_TRUE(hasLine(stay.lines, "Terminar sem salvar a configuraçäo? (S) N"));
    EXPECT_EQ(countLines(stay.lines, "Terminar? "), 2);
}

TEST(Configuration, AToleranceEnteredInLowerCaseIsWrittenInScientificForm) {
    // 15th parameter (rootTolerance) typed as 1e-9
    const std::string keys = "p" + std::string(14, '\n') + "1e-9\n" + std::string(7, '\n') + "S" + esc + "S";
    std::vector<std::string> expected = defaultLines;
    // The 14 Enters pass ten flags and four integers, so the typed value lands on index 15; seven
    // more pass the other reals.
    expected[15] = " 1.00000000000000E-0009";
    EXPECT_EQ(roundTrip("", keys), crlf(expected));
}

TEST(Configuration, SavingIsNotAskedByDefault) {
    ScratchDir dir;
    writeFile(dir.file("tabelor2.cfg"), crlf(changedLines));
    // With 23 Enters the save parameter keeps its default too.
    const Transcript run = runTabelor("p" + std::string(23, '\n') + esc + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(readFile(dir.file("tabelor2.cfg")), crlf(changedLines));
}

}  // namespace
