// The reader of specification files: parsing, a missing file, and refusals
// (a bad number, a broken rule, a file that is no text file) that leave the
// table as it was.

#include "tabelor/shell/specfile.h"

#include "tabelor/model/state.h"
#include "tabelor/shell/table_file.h"
#include "testing/tabelor_runs.h"

#include "common/console/scripted_console.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tabelor::SpecReadResult;
using testing_support::ScratchDir;
using testing_support::writeFile;

// One filter of order 5 with one zero at the origin and one at infinity,
// amax 1 dB, amin 40 dB and the starting targets, as the table file begins.
const char* exampleFile =
    "1 filtros\n"
    " n        Amax/min px/y fx/y\n"
    " 5    1.0000000000    1  1 -1\n"
    "     40.0000000000    1  1 -1\n";

// GoogleTest builds this fixture anew for each test, so table, scratch folder and captured output
// never carry over from one test to the next. Tests that expect the table to survive call
// specifyOneFilter before the read and expectTableUnchanged after it.
class SpecificationFile : public ::testing::Test {
protected:
    void SetUp() override {
        tabelor::createTable(state.table);
        // Starts as true so that both outcomes can be seen: a successful read has to clear the
        // flag, a refused or missing file has to leave it set.
        state.tableComputed = true;
    }
    /// Item 1 holds order 3 and the table one filter; the reads below must keep them.
    void specifyOneFilter() {
        // Marker values, not a full specification. 0.5 is exact in binary, so amax can later be
        // compared with plain equality.
        state.table.count = 1;
        state.table.item(1).order = 3;
        state.table.item(1).amax = 0.5L;
    }
    // Compares just the fields that specifyOneFilter marks, plus the flag, so it has a meaning
    // only after that call and while tableComputed was true before the read.
    void expectTableUnchanged() {
        EXPECT_EQ(state.table.count, 1);
        EXPECT_EQ(state.table.item(1).order, 3);
        EXPECT_EQ(state.table.item(1).amax, 0.5L);
        EXPECT_TRUE(state.tableComputed);
    }
    // Uses one fixed file name, which the expected refusal messages repeat. The kept argument is
    // left out, so no open file is handed back.
    SpecReadResult read(const std::string& content) {
        writeFile(dir.file("filters.tab"), content);
        return tabelor::readSpecificationFile(dir.file("filters.tab"), state.table, state.tableComputed);
    }
    tabelor::TabelorState state;
    ScratchDir dir;
    ScriptedConsole console{""};  // the messages go to memory
};

TEST_F(SpecificationFile, ExampleParsesIntoItsValues) {
    ASSERT_EQ(read(exampleFile), SpecReadResult::ok);
    EXPECT_EQ(state.table.count, 1);
    EXPECT_FALSE(state.tableComputed);
    const tabelor::TableItem& item = state.table.item(1);
    // The first line of a filter gives order, amax, zeros at the origin and the X targets; the
    // second gives amin, zeros at infinity and the Y targets. A side has (order − zeros) / 2
    // targets, here (5 − 1) / 2 = 2.
    EXPECT_EQ(item.order, 5);
    EXPECT_EQ(item.amax, 1);
    EXPECT_EQ(item.amin, 40);
    EXPECT_EQ(item.originZeros, 1);
    EXPECT_EQ(item.infinityZeros, 1);
    EXPECT_EQ(item.xExtremumValue[1], 1);
    EXPECT_EQ(item.xExtremumValue[2], -1);
    EXPECT_EQ(item.yExtremumValue[1], 1);
    EXPECT_EQ(item.yExtremumValue[2], -1);
    // epsilon is derived, not read: √(10^(amax/10) − 1), which for 1 dB is √0.2589 ≈ 0.5088.
    EXPECT_REAL_NEAR(item.epsilon, 0.50884713990958739634L, 1e-18L);
    EXPECT_GT(item.alpha, 0);
    EXPECT_EQ(item.polyX.degree, 5);  // starting polynomials T5
    EXPECT_EQ(item.polyY.degree, 5);
    EXPECT_REAL_NEAR(evaluate(item.polyX, 0.5L), 0.5L, 1e-17L);  // T5(1/2) = cos(5π/3)
}

TEST_F(SpecificationFile, SeveralFiltersAnyDecimalFormAndTrailingText) {
    // Order 6 with no zeros at the origin takes three X targets, so the words after −1 on that
    // line are skipped. With two zeros at infinity it takes two Y targets. The second line is
    // passed over whatever it says, and so is the text after the last filter.
    const char* content =
        "2 filtros e mais texto\n"
        "cabeçalho qualquer\n"
        " 6 0.25 0 0.5 -0.75 -1 resto ignorado\n"
        " 5e1 2 1 -1\n"
        " 3 1 1 -1\n"
        " 40. 3\n"
        "Tabela näo calculada\n";
    ASSERT_EQ(read(content), SpecReadResult::ok);
    EXPECT_EQ(state.table.count, 2);
    const tabelor::TableItem& first = state.table.item(1);
    EXPECT_EQ(first.order, 6);
    EXPECT_EQ(first.amax, 0.25L);
    EXPECT_EQ(first.xExtremumValue[2], -0.75L);
    EXPECT_EQ(first.amin, 50);
    EXPECT_EQ(first.infinityZeros, 2);
    EXPECT_EQ(first.yExtremumValue[1], 1);
    EXPECT_EQ(first.yExtremumValue[2], -1);
    const tabelor::TableItem& second = state.table.item(2);
    EXPECT_EQ(second.order, 3);
    EXPECT_EQ(second.xExtremumValue[1], -1);
    // Three zeros for order 3 leave (3 − 3) / 2 = 0 Y targets, so that filter's second line
    // rightly ends after the zero count.
    EXPECT_EQ(second.infinityZeros, 3);
}

TEST_F(SpecificationFile, CountOfZeroEmptiesTheTable) {
    specifyOneFilter();
    ASSERT_EQ(read("0 filtros\n n        Amax/min px/y fx/y\n"), SpecReadResult::ok);
    EXPECT_EQ(state.table.count, 0);
    // An empty specification is valid and lowers the count alone; the item beyond it keeps its old
    // contents.
    EXPECT_EQ(state.table.item(1).order, 3);
}

TEST_F(SpecificationFile, MissingFileLeavesTheTable) {
    specifyOneFilter();
    EXPECT_EQ(tabelor::readSpecificationFile(dir.file("none.tab"), state.table, state.tableComputed), SpecReadResult::missing);
    expectTableUnchanged();
    // The square brackets in the program's message strings mark highlighted text and do not reach
    // the captured output, so "[*]" is compared as "*".
    EXPECT_EQ(console.output(), "* Arquivo inexistente\n");
}

TEST_F(SpecificationFile, RefusedFileLeavesTheTable) {
    const std::string header = " n        Amax/min px/y fx/y\n";
    const std::string good = " 5 1 1 1 -1\n 40 1 1 -1\n";
    const std::tuple<const char*, std::string, int, std::string> refused[] = {
        {"count above the capacity", "101 filtros\n" + header + good, 1, "número de filtros 101 fora de 0..100"},
        {"count beyond 16 bits", "65537 filtros\n" + header + good, 1, "número de filtros 65537 fora de 0..100"},
        {"negative count", "-1 filtros\n" + header, 1, "número de filtros -1 fora de 0..100"},
        // Each value is refused at its own line, with the reason the dialog gives.
        {"odd difference", "2 filtros\n" + header + good + " 6 1 1 1 -1 1\n 40 0 1 -1 1\n", 5,
         "Ordem e zeros na origem: paridades diferentes"},
        {"negative zero count", "2 filtros\n" + header + good + " 4 1 -2 1 -1 1\n 40 0 1 -1\n", 5,
         "O número de zeros näo pode ser negativo"},
        {"zeros beyond 32 bits", "1 filtros\n" + header + " 5 1 $FFFFFFFF\n 40 1 1 -1\n", 3,
         "Mais zeros na origem que a ordem"},
        {"odd difference at infinity", "1 filtros\n" + header + " 5 1 1 1 -1\n 40 2 1 -1\n", 4,
         "Ordem e zeros no infinito: paridades diferentes"},
        {"order above 40", "1 filtros\n" + header + " 42 1 42\n 40 42\n", 3, "Ordem máxima: 40"},
        {"amax zero", "1 filtros\n" + header + " 5 0 1 1 -1\n 40 1 1 -1\n", 3, "A atenuaçäo deve ser maior que 0"},
        {"amin zero", "1 filtros\n" + header + " 5 1 1 1 -1\n 0 1 1 -1\n", 4, "A atenuaçäo deve ser maior que 0"},
        {"amin not above amax", "1 filtros\n" + header + " 5 3 1 1 -1\n 1 1 1 -1\n", 4,
         "A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax)"},
        {"beyond degree 40", "1 filtros\n" + header + " 22 1 2 1 -1 1 -1 1 -1 1 -1 1 -1\n 40 22\n", 4,
         "Nenhuma ordem possível com estes zeros"},
        {"an order too high for its zeros", "1 filtros\n" + header + " 22 1 0 1 -1 1 -1 1 -1 1 -1 1 -1 1\n 40 0\n", 4,
         "Ordem máxima com estes zeros: 20"},
        {"an X target beyond the limits", "1 filtros\n" + header + " 3 1.0 1 -1E4932\n 40.0 1 -1\n", 3,
         "Valor do extremo: máximo 1E+2450 em módulo"},
        {"a Y target beyond the limits", "1 filtros\n" + header + " 3 1.0 1 -1\n 40.0 1 1E-4000\n", 4,
         "Atenuaçäo no extremo passaria de 49000 dB"},
        // Targets are read from their own line, never from the next filter's.
        {"targets missing", "2 filtros\n" + header + " 5 1 1\n 40 1\n" + good, 3, "falta o valor do extremo 1 de 2"},
        {"Y targets missing at the end", "1 filtros\n" + header + " 5 1 1 1 -1\n 40 1 1\n", 4,
         "falta o valor do extremo 2 de 2"},
        {"amax missing", "1 filtros\n" + header + " 5\n 40 1 1 -1\n", 3, "falta Amax"},
        {"malformed target", "1 filtros\n header\n 5 1 1 1 -1\n 40 1 1 x\n", 4, "número impróprio"},
        {"decimal comma", "1 filtros\n header\n 5 1,0 1 1 -1\n 40 1 1 -1\n", 3, "número impróprio"},
        {"a file that ends early", "2 filtros\n" + header + good, 1, "2 filtros anunciados, 1 no arquivo"},
        // A polynomial file: its degree is taken as the count, its coefficients as a filter.
        {"a polynomial file", "2\n     -1.000000000000000000\n      0.000000000000000000\n", 3, "número impróprio"},
    };
    for (const auto& [name, content, line, reason] : refused) {
        // Table, flag and output are set again for each case, so that one failing case cannot make
        // the following ones fail too.
        specifyOneFilter();
        state.tableComputed = true;
        console.clearOutput();
        EXPECT_EQ(read(content), SpecReadResult::refused) << name;
        // The whole output is compared, so a second message or a different path would fail as
        // well.
        EXPECT_EQ(console.output(), "* Arquivo " + dir.file("filters.tab") + ", linha " + std::to_string(line) +
                                        ": " + reason + "\n")
            << name;
        // Matters most where the first filter is good and the second is refused: nothing of the
        // good one may have reached the table.
        expectTableUnchanged();
    }
}

TEST_F(SpecificationFile, AFileThatIsNoTextFileIsRefusedWhole) {
    writeFile(dir.file("empty.tab"), "");
    // These faults belong to the file as a whole, so the message carries no line number. /dev/zero
    // never ends, so it has to be recognised by its kind and not by reading it through.
    const std::pair<std::string, std::string> refused[] = {
        {dir.path(), "é uma pasta"},
        {"/dev/zero", "näo é um arquivo comum"},
        {dir.file("empty.tab"), "vazio"},
    };
    for (const auto& [path, reason] : refused) {
        // The flag is not set again here: it is still true from SetUp, and each refusal must keep
        // it so.
        specifyOneFilter();
        console.clearOutput();
        EXPECT_EQ(tabelor::readSpecificationFile(path, state.table, state.tableComputed), SpecReadResult::refused);
        EXPECT_EQ(console.output(), "* Arquivo " + path + ": " + reason + "\n");
        expectTableUnchanged();
    }
}

TEST_F(SpecificationFile, AByteOrderMarkAtTheStartIsSkipped) {
    // The mark is three bytes before the digit of the count; if they were taken as text, the first
    // number would be malformed.
    ASSERT_EQ(read(std::string("\xEF\xBB\xBF") + exampleFile), SpecReadResult::ok);
    EXPECT_EQ(state.table.count, 1);
    EXPECT_EQ(state.table.item(1).order, 5);
}

TEST_F(SpecificationFile, TableFileReadsBackAsItsSpecification) {
    // Two filters with targets of 15 significant digits, written by the table file.
    state.table.count = 2;
    // Order 7 with 1 and 3 zeros has three X and two Y targets. Targets are stored from index 1,
    // hence the leading 0 in each list; slots not listed become zero.
    tabelor::TableItem& first = state.table.item(1);
    first.order = 7;
    first.originZeros = 1;
    first.infinityZeros = 3;
    first.amax = 0.1234567891L;
    first.amin = 62.5L;
    first.xExtremumValue = {0, -0.987654321098765L, 1.5L, -1};
    first.yExtremumValue = {0, 2.25L, -0.000123456789012345L};
    tabelor::TableItem& second = state.table.item(2);
    // The opposite extreme: two zeros at the origin use up order 2, leaving no X target and a
    // single Y target.
    second.order = 2;
    second.originZeros = 2;
    second.infinityZeros = 0;
    second.amax = 3;
    second.amin = 20;
    second.yExtremumValue = {0, -1};
    state.tableComputed = false;
    // A separate copy of the expected values, needed because the table itself is created anew
    // before the file is read back.
    const auto written = state.table;
    tabelor::writeTableFile(dir.file("table.tab"), state.table, state.params, state.tableComputed);
    tabelor::createTable(state.table);
    ASSERT_EQ(tabelor::readSpecificationFile(dir.file("table.tab"), state.table, state.tableComputed), SpecReadResult::ok);
    // Stops the test here on a wrong count, since the loop below goes through both items.
    ASSERT_EQ(state.table.count, 2);
    for (int i = 1; i <= 2; ++i) {
        const tabelor::TableItem& before = written.item(i);
        const tabelor::TableItem& after = state.table.item(i);
        EXPECT_EQ(after.order, before.order);
        EXPECT_EQ(after.originZeros, before.originZeros);
        EXPECT_EQ(after.infinityZeros, before.infinityZeros);
        // The table file writes attenuations with ten decimals, which bounds the accuracy that can
        // come back.
        EXPECT_REAL_NEAR(after.amax, before.amax, 1e-10L);
        EXPECT_REAL_NEAR(after.amin, before.amin, 1e-10L);
        for (int k = 1; k <= 20; ++k) {
            const auto at = static_cast<std::size_t>(k);
            // The tolerance is relative, to suit 15 significant digits at any size. For a zero
            // target it is zero, so unused slots must come back exactly zero.
            EXPECT_REAL_NEAR(after.xExtremumValue[at], before.xExtremumValue[at], 1e-14L * std::fabs(before.xExtremumValue[at]));
            EXPECT_REAL_NEAR(after.yExtremumValue[at], before.yExtremumValue[at], 1e-14L * std::fabs(before.yExtremumValue[at]));
        }
    }
}

// The keys are A, the file name, then E and nine times Enter: the count, five values, two target
// editors and the final confirmation.
TEST(SpecificationFileInTabelor, KeyAReadsTheNamedFile) {
    ScratchDir dir;
    writeFile(dir.file("ex.tab"), exampleFile);
    using namespace tabelor_test;
    // Read, then look at it through the dialog: order 5 shows two X extrema.
    const Transcript run = runTabelor("aex.tab\ne\n\n\n\n\n\n\n\n\n", dir);
    EXPECT_TRUE(hasLine(run.lines, "Nome do arquivo com a tabela: "));
    // The prompt offers the current count as its default, so the 1 shows that the file reached the
    // table the dialog works on.
    EXPECT_TRUE(hasLine(run.lines, "Número de filtros na tabela (máx=100): 1"));
    EXPECT_TRUE(hasLine(run.lines, "f(2):"));
    // Order 5 with one zero on each side has two extrema per side, so a third would mean wrong
    // zero counts or order.
    EXPECT_FALSE(hasLine(run.lines, "f(3):"));
}

TEST(SpecificationFileInTabelor, MissingFileIsReported) {
    ScratchDir dir;
    using namespace tabelor_test;
    const Transcript run = runTabelor("anone.tab\n", dir);
    EXPECT_TRUE(hasLine(run.lines, "* Arquivo inexistente"));
    // This status means that the typed keys ran out; the program went on to wait for another key
    // after the message, so a missing file does not end it.
    EXPECT_EQ(run.exitStatus, 255);
}

}  // namespace
