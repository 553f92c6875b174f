// End-to-end tests of the start-up, the main menu, the command loop and the end.

#include "testing/pty_harness.h"
#include "testing/tabelor_runs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tabelor_test;
using testing_support::ScratchDir;

// The expected lines lack the brackets of the menu's source text, because those only mark
// highlighting and don't reach the transcript.
const std::vector<std::string> menuBeforeComputation = {
    "- Especificar tabela a gerar ou mudar especificaçöes",
    "- Ler especificaçöes da tabela em Arquivo",
    "- Ordem mínima para uma borda da banda de rejeiçäo",
    "- Calcular a tabela de filtros",
    "- Listar/salvar ítens da tabela calculada",
    "- Salvar a tabela gerada",
    "- Mudar Parâmetros do programa",
    "- Diretório",
    "- Esc: Fim",
    "- Cr: Este menu",
    "- ?: Instruçöes",
};

// These four lines belong between the sixth and seventh lines of the menu above, after the entry
// for saving the table.
const std::vector<std::string> computedOnlyLines = {
    "- Recalcular Um ítem da tabela, especificando a ordem dos zeros",
    "- Gráfico de αX(w)/Yr(w), funçäo característica normalizada",
    "- Gráfico de │1/H(jw)│, módulo da funçäo de transferência",
    "- Gráfico de Tg(w), atraso de grupo",
};

/// The menu lines shown right before the n-th "#" prompt (1-based).
std::vector<std::string> menuBeforePrompt(const std::vector<std::string>& lines, int n) {
    // The count advances only on prompt lines, because the first half of the condition
    // short-circuits on other lines.
    int seen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "#" || ++seen < n) continue;
        // Walks back from the prompt while lines start with a dash and a blank, so the slice holds
        // the unbroken block of such lines just above it. It is empty when the line above is
        // something else.
        std::size_t first = i;
        while (first > 0 && lines[first - 1].rfind("- ", 0) == 0) --first;
        return {lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(i)};
    }
    // With fewer than n prompts the result is empty, which makes a comparison with an expected
    // menu fail.
    return {};
}

// Five banner lines (0 to 4) and eleven menu lines (5 to 15) put the first prompt at index 16.
// Other tests here rely on that same position.
TEST(TabelorStart, BannerThenElevenLineMenuThenPromptAndInputEndInterrupts) {
    ScratchDir dir;
    const Transcript run = runTabelor("", dir);
    EXPECT_EQ(run.exitStatus, 255);  // the keys ran out
    ASSERT_GE(run.lines.size(), 18u);
    EXPECT_EQ(run.lines[0], "Tabelor");
    EXPECT_EQ(run.lines[1], std::string(70, '-'));
    EXPECT_EQ(run.lines[3], "Versäo 1.4j de 21/07/06 - Precisäo extendida");
    EXPECT_EQ(run.lines[4], "");
    EXPECT_EQ(std::vector<std::string>(run.lines.begin() + 5, run.lines.begin() + 16), menuBeforeComputation);
    EXPECT_EQ(run.lines[16], "#");
    EXPECT_TRUE(hasLine(run.lines, "Interrompido"));
}

TEST(TabelorMenu, FifteenLinesOnceTheTableIsComputed) {
    // A table of no filters computes at once and is then computed.
    ScratchDir dir;
    // The keys are E answered with 0, then C, then Enter for the menu. Prompts follow the start-up
    // menu, E, C and the repeated menu, so the fourth prompt is the one below the longer menu.
    const Transcript run = runTabelor("e0\nc\n", dir);
    // Six lines before the insertion, four inserted and five after it give the fifteen lines.
    std::vector<std::string> expected(menuBeforeComputation.begin(), menuBeforeComputation.begin() + 6);
    expected.insert(expected.end(), computedOnlyLines.begin(), computedOnlyLines.end());
    expected.insert(expected.end(), menuBeforeComputation.begin() + 6, menuBeforeComputation.end());
    EXPECT_EQ(menuBeforePrompt(run.lines, 4), expected);
}

TEST(TabelorMenu, EnterShowsTheMenuAgain) {
    ScratchDir dir;
    // The first prompt follows the start-up menu, so the menu that Enter brings back stands above
    // the second.
    const Transcript run = runTabelor("\n", dir);
    EXPECT_EQ(menuBeforePrompt(run.lines, 2), menuBeforeComputation);
}

TEST(TabelorMenu, LowerCaseKeysWorkAsUpperCase) {
    ScratchDir dir;
    // Each key gets a run of its own, because the input ends at the first question of its command
    // and the program stops there. Seeing that question proves the key was recognized.
    const Transcript parameters = runTabelor("p", dir);
    EXPECT_TRUE(hasLine(parameters.lines, "Normalizar filtros para corte em 1 rad/s"));
    const Transcript specification = runTabelor("e", dir);
    EXPECT_TRUE(hasLine(specification.lines, "Número de filtros na tabela (máx=100)"));
    const Transcript directory = runTabelor("d", dir);
    EXPECT_TRUE(hasLine(directory.lines, "Máscara para diretório: "));
    const Transcript file = runTabelor("a", dir);
    EXPECT_TRUE(hasLine(file.lines, "Nome do arquivo com a tabela: "));
}

// D on Linux names: longer than 8+3, several dots, a folder; the columns as
// wide as the longest name, the names as they are, folders ending in '/'.
TEST(TabelorMenu, DirectoryListsLinuxNamesAsTheyAre) {
    ScratchDir dir;
    for (const char* name : {"run2.sp", "butterworth_a_cauer.txt", "tabela.final.txt"})
        testing_support::writeFile(dir.file(name), "");
    std::filesystem::create_directory(dir.file("png"));
    // The Enter after D accepts the default mask, which also lists the folder although its name
    // has no dot.
    const Transcript run = runTabelor("d\n", dir);
    const std::vector<std::string> expected = {
        "./                       ../                      butterworth_a_cauer.txt",
        "png/                     run2.sp                  tabela.final.txt",
    };
    const auto mask = std::find(run.lines.begin(), run.lines.end(), "Máscara para diretório: *.*");
    ASSERT_NE(mask, run.lines.end());
    // The line directly after the mask is skipped; the six names then fill two rows of three.
    EXPECT_EQ(std::vector<std::string>(mask + 2, mask + 4), expected);
}

TEST(TabelorMenu, ComputedOnlyAndUnknownKeysOnlyRepeatThePromptBeforeComputation) {
    ScratchDir dir;
    // Ten keys without effect give ten more prompts after the first, so indexes 16 to 26 must hold
    // eleven prompts and nothing else.
    const Transcript run = runTabelor("uxhtUXHTqz", dir);
    const std::vector<std::string> afterMenu(run.lines.begin() + 16, run.lines.begin() + 27);
    EXPECT_EQ(afterMenu, std::vector<std::string>(11, "#"));
}

TEST(TabelorMenu, QuestionMarkWritesTheInstructions) {
    ScratchDir dir;
    const Transcript run = runTabelor("?", dir);
    ASSERT_GE(run.lines.size(), 41u);
    // Index 17 is the line right after the first prompt. The instructions run to index 39, and the
    // prompt at 40 shows that nothing follows them.
    EXPECT_EQ(run.lines[17], "- O programa Tabelor calcula tabelas de filtros passa-baixas normalizados.");
    EXPECT_EQ(run.lines[39], "  +v- = f. de tensäo contr. a corrente. +i- = f. de corrente contr. a tensäo.");
    EXPECT_EQ(run.lines[40], "#");
}

TEST(TabelorEnd, EscThenEnterKeepsTheProgram) {
    ScratchDir dir;
    // Enter takes the default answer, N. The question mark then has to produce the instructions,
    // which shows that the loop still reads commands; status 255 comes from the input running out
    // afterwards.
    const Transcript run = runTabelor(std::string(esc) + "\n?", dir);
    EXPECT_EQ(run.exitStatus, 255);
    EXPECT_TRUE(hasLine(run.lines, "Terminar? (N) N"));
    EXPECT_TRUE(hasLine(run.lines, "O programa Tabelor calcula"));
}

TEST(TabelorEnd, EscThenSEndsWithStatusZeroWithoutConfiguration) {
    ScratchDir dir;
    const Transcript run = runTabelor(std::string(esc) + "s", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(hasLine(run.lines, "Terminar? (N) S"));
    // The loop writes its prompt before it tests the terminate flag, so a prompt is the last text
    // even on a confirmed end. An empty last line is stepped over.
    EXPECT_EQ(run.lines.back().empty() ? run.lines[run.lines.size() - 2] : run.lines.back(), "#");
    EXPECT_FALSE(hasLine(run.lines, "Configuraçäo salva"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("tabelor2.cfg")));
}

TEST(TabelorEnd, EscThenSWritesTheConfigurationWhenAsked) {
    ScratchDir dir;
    // 22 parameters kept, the 23rd (save the configuration) set.
    const Transcript run = runTabelor("p" + std::string(22, '\n') + "S" + esc + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(hasLine(run.lines, "- Configuraçäo salva no arquivo tabelor2.cfg"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("tabelor2.cfg")));
}

TEST(TabelorAtATerminal, EscThenEnterKeepsAndEscThenSEndsWithTheTerminalRestored) {
    testing_support::PtyOptions options;
    // This is the text of the menu's last entry, so the whole menu is on the screen once it
    // appears.
    options.typeAfter = "Instruçöes";
    // Enter is sent as a carriage return, as a terminal's keyboard does, where the other tests use
    // a newline.
    const auto run = testing_support::runInPty("tabelor", std::string(esc) + "\r" + esc + "s", options);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_TRUE(run.modesRestored);
    const auto first = run.screen.find("Terminar");
    ASSERT_NE(first, std::string::npos) << run.screen;
    // Searching from just past the first match demands a second question: the first was declined,
    // the second ended the program.
    EXPECT_NE(run.screen.find("Terminar", first + 1), std::string::npos) << run.screen;
}

}  // namespace
