/*
 * Checks the listings, the save dialogue and the polynomial and root files through whole console
 * sessions. A ScriptedConsole is given the keys in advance, with "\r" as Enter, and its output is
 * compared with the exact text; files go to a scratch folder. The fixture resets the toolbox and
 * the root list, since the functions under test work on those shared registers. ReadPolynomialTest
 * adds a default-profile scope for the reading prompts, and tests of the other wording open a
 * scope of their own.
 */
#include "common/poly/polyfile.h"

#include "common/console/number_text.h"
#include "common/console/scripted_console.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"
#include "testing/run_program.h"
#include "testing/toolbox.h"
#include "testing/transcript.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

/// The default profile words the listings as tabelor and asym-approx do; this one as sym-approx does.
ToolboxProfile symWording() {
    ToolboxProfile profile;
    profile.constantLabel = "[-] Cte: ";
    profile.constantPrompt = "Cte (α): ";
    profile.rootLabel = "[-] x([";
    return profile;
}

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PolyFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        // Cleared by hand beside resetToolbox, so that roots left by an earlier test cannot show
        // up in a listing.
        rootList = RootList{};
    }
    ProgramScope program;
    ScratchDir dir;
};

// ---------------------------------------------------------------------------
// Listings and saving

TEST_F(PolyFileTest, ListingAndFileOfXSquaredMinusOne) {
    const std::string path = dir.file("x2m1.pol");
    // The only input is the answer to the save prompt that ends the listing.
    ScriptedConsole console(path + "\r");
    listPolynomial(poly({-1, 0, 1}));
    // Numbers fill 26 columns: "-1.000000000000000000" has 21 characters and gets 5 blanks. The
    // three blanks of the default "Cte" label come on top of the number's own 6, which makes 9.
    EXPECT_EQ(console.output(),
              "- a( 0):      -1.000000000000000000\n"
              "- a( 1):       0.000000000000000000\n"
              "- a( 2):       1.000000000000000000\n"
              "- Cte:         1.000000000000000000\n"
              "Salvar? (Cr ou nome) " + path + "\n");
    // The file has the numbers in the same format but no labels: the degree, three coefficients
    // and the constant.
    EXPECT_EQ(readFile(path),
              "2\n"
              "     -1.000000000000000000\n"
              "      0.000000000000000000\n"
              "      1.000000000000000000\n"
              "      1.000000000000000000\n");
}

TEST_F(PolyFileTest, TheConstantIsLabelledAsTheProfileSays) {
    const struct {
        ToolboxProfile profile;
        const char* constantLine;
    } cases[] = {
        {ToolboxProfile{}, "- Cte:         2.500000000000000000\n"},
        {symWording(), "- Cte:       2.500000000000000000\n"},
    };
    for (const auto& c : cases) {
        ProgramScope program(c.profile);
        ScriptedConsole console("\r");
        // Degree 0 is the smallest case: one coefficient line, then the constant 2.5.
        listPolynomial(poly({3}, 2.5L));
        EXPECT_TRUE(contains(console.output(), c.constantLine)) << console.output();
    }
}

TEST_F(PolyFileTest, AnEmptyOrBlankAnswerSavesNothing) {
    // Enter alone and blanks before Enter must both count as no name.
    for (const char* answer : {"\r", "   \r"}) {
        ScriptedConsole console(answer);
        EXPECT_FALSE(offerSave().has_value());
    }
    ScriptedConsole console("\r");
    listPolynomial(poly({1, 1}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(PolyFileTest, AFailedSaveIsToldAndTheNameAskedAgain) {
    const std::string missing = dir.file("missing/x.pol");
    const std::string good = dir.file("x.pol");
    // A name in a folder that does not exist, then the folder itself, then a good name.
    ScriptedConsole console(missing + "\r" + dir.path() + "\r" + good + "\r");
    listPolynomial(poly({-1, 0, 1}));
    const std::string out = console.output();
    // Matching one long text proves the order: each error stands between the prompt that caused it
    // and the next prompt.
    EXPECT_TRUE(contains(out, "Salvar? (Cr ou nome) " + missing + "\n* Erro ao gravar " + missing +
                                  ": pasta inexistente\nSalvar? (Cr ou nome) " + dir.path() + "\n* Erro ao gravar " +
                                  dir.path() + ": é uma pasta\nSalvar? (Cr ou nome) " + good + "\n"))
        << out;
    // The successful save is the third, so the earlier failures must not have used up the
    // polynomial or the loop.
    EXPECT_EQ(readFile(good).substr(0, 2), "2\n");
    // Enter after a failure gives the save up.
    ScriptedConsole givingUp(missing + "\r\r");
    listPolynomial(poly({-1, 0, 1}));
    // One prompt for the failed name and one for the blank answer; a third would mean that Enter
    // did not end the loop.
    EXPECT_EQ(testing_support::count(givingUp.output(), "Salvar?"), 2);
}

TEST_F(PolyFileTest, RootListingShowsFrequencyAndQOfUpperPolesOffTheAxes) {
    std::array<Real, 41> re{}, im{};
    // An upper pole, its conjugate, a real root and a root on the imaginary axis.
    re[1] = -0.5L, im[1] = 0.8L;
    re[2] = -0.5L, im[2] = -0.8L;
    re[3] = -1.25L, im[3] = 0;
    re[4] = 0, im[4] = 1;
    const std::string path = dir.file("poles.raz");
    ScriptedConsole console(path + "\r");
    listRoots(4, 3, re, im);
    const std::string out = console.output();
    // Builds expected numbers in the listing's own format, 26 columns with 18 decimals.
    auto real = [](Real x) { return formatFixed(x, 26, 18); };
    EXPECT_TRUE(contains(out, "- x( 1):" + real(-0.5L) + " " + real(0.8L) + "j\n")) << out;
    EXPECT_TRUE(contains(out, "- x( 4):" + real(0) + " " + real(1) + "j\n")) << out;
    // w0 = √(0.25 + 0.64), Q = w0 / (2·0.5): one line, for root 1 only.
    const Real w0 = std::sqrt(0.89L);
    // Q divides by 2·0.5 = 1, so both columns show √0.89 ≈ 0.943.
    EXPECT_TRUE(contains(out, "w,Q( 1):" + real(w0) + " " + real(w0) + "\n")) << out;
    // The first and last match coincide only if the text occurs once.
    EXPECT_EQ(out.find("w,Q("), out.rfind("w,Q(")) << "no line for the conjugate, the real root or the axis";
    EXPECT_TRUE(contains(out, "- Cte:  " + real(3) + "\n")) << out;
    // The file keeps all four roots, including those without a frequency line, and ends with the
    // constant 3.
    EXPECT_EQ(readFile(path), "4\n" + real(-0.5L) + " " + real(0.8L) + "\n" + real(-0.5L) + " " + real(-0.8L) + "\n" +
                                  real(-1.25L) + " " + real(0) + "\n" + real(0) + " " + real(1) + "\n" + real(3) + "\n");
    EXPECT_EQ(real(-0.5L), "     -0.500000000000000000") << "26 columns, 18 decimals";
}

TEST_F(PolyFileTest, RootListOfTheApproximationPrograms) {
    ProgramScope program(symWording());
    {
        ScriptedConsole console("");
        // Nothing has been computed since the reset, so the message must replace the list.
        listRootList();
        EXPECT_EQ(console.output(), "* Näo há raízes *\n") << "before any root computation";
    }
    // 2 − 3x + x² = (x − 1)(x − 2), which gives the roots 1 and 2.
    regX = poly({2, -3, 1});
    {
        ScriptedConsole console("");
        ASSERT_EQ(findRootsBairstow(), RootFinding::found);
        listRootList();
        EXPECT_EQ(console.output(),
                  "- x( 1)=      1.000000000000000000      0.000000000000000000j\n"
                  "- x( 2)=      2.000000000000000000      0.000000000000000000j\n");
    }
    // A second scope, with the default profile, takes over from the sym wording. The same roots
    // are then listed under the label w instead of x.
    ProgramScope asym;
    ScriptedConsole console("");
    listRootList();
    EXPECT_TRUE(contains(console.output(), "- w( 1)=")) << console.output();
}

// ---------------------------------------------------------------------------
// Reading polynomials (asym-approx and sym-approx)

class ReadPolynomialTest : public PolyFileTest {
protected:
    ProgramScope asym;
};

TEST_F(ReadPolynomialTest, AWrittenFileReadsBackToThePrintedPrecision) {
    // The values test rounding: 1/3 and 2/7 have no finite decimal form, and −1E-15 keeps only its
    // last few of 18 decimals.
    Polynomial p = poly({1.0L / 3, -2.0L / 7, 0, 123.456789012345678901L, -1e-15L}, std::sqrt(2.0L));
    const std::string path = dir.file("thirds.pol");
    writePolynomialFile(path, p);
    // Emptied first, so that the values checked below can only have come from the file.
    regX = Polynomial{};
    ScriptedConsole console(path + "\r");
    readPolynomial();
    EXPECT_EQ(regX.degree, 4);
    // 5E-19 is half a unit in the 18th decimal, the most that rounding to the printed form can
    // lose.
    for (int i = 0; i <= 4; ++i) EXPECT_REAL_NEAR(regX.a[i], p.a[i], 5e-19L) << "18 decimals, a[" << i << "]";
    EXPECT_REAL_NEAR(regX.cte, p.cte, 5e-19L);
}

TEST_F(ReadPolynomialTest, AFileWithoutItsConstantLineHasConstantOne) {
    const std::string path = dir.file("nocte.pol");
    // Each number is the first token of its line; the rest of a line is skipped.
    writeFile(path, "2 grau\n-1.5 a0\r\n0\n  2.25e1 a2\n");
    ScriptedConsole console(path + "\r");
    readPolynomial();
    EXPECT_EQ(regX.degree, 2);
    // −1.5 and 22.5 are exact in binary, so these comparisons need no tolerance.
    EXPECT_EQ(regX.a[0], -1.5L);
    EXPECT_EQ(regX.a[1], 0);
    EXPECT_EQ(regX.a[2], 22.5L);
    EXPECT_EQ(regX.cte, 1);
}

TEST_F(ReadPolynomialTest, AFileThatCannotBeReadAsAPolynomialLeavesXAsItWas) {
    // Differs from the zero polynomial in degree, coefficients and constant, so a partial
    // overwrite would be noticed.
    const Polynomial before = poly({4, 5}, 6);
    const struct {
        std::string name;
        std::string content;  // no file when empty and not "(empty)"
        std::string message;  // after the file's name
    } cases[] = {
        {"absent.pol", "", ""},
        {"deg41.pol", "41\n1\n", ", linha 1: grau 41 fora de 0..40"},
        {"negative.pol", "-1\n1\n", ", linha 1: grau -1 fora de 0..40"},
        {"wide.pol", "65537\n1\n", ", linha 1: grau 65537 fora de 0..40"},  // as written, not 1
        {"nan.pol", "1\nnan\n2\n", ", linha 2: número impróprio"},
        {"inf.pol", "1\n1\ninf\n", ", linha 3: número impróprio"},
        {"huge.pol", "1\n1e5000\n2\n", ", linha 2: número impróprio"},
        {"comma.pol", "1\n1,5\n2\n", ", linha 2: número impróprio"},
        {"short.pol", "2\n1\n2\n", ", linha 4: falta um número"},
        {"junk.pol", "grau dois\n", ", linha 1: número impróprio"},
        {"(empty)", "", ": vazio"},
        {"", "", ": é uma pasta"},  // the scratch folder itself
    };
    for (const auto& c : cases) {
        // An empty name stands for the folder itself, which exists but cannot be read as a file.
        const std::string path = c.name.empty() ? dir.path() : dir.file(c.name);
        // "absent.pol" has no content and is never created, whereas "(empty)" is created with zero
        // bytes: one must be reported as missing, the other as empty.
        if (!c.content.empty() || c.name == "(empty)") writeFile(path, c.content);
        // Restored in each round, so one case cannot hide damage done by another.
        regX = before;
        ScriptedConsole console(path + "\r");
        EXPECT_FALSE(readPolynomial()) << path;
        const std::string expected =
            c.message.empty() ? "* Arquivo inexistente *\n" : "* Arquivo " + path + c.message + "\n";
        EXPECT_TRUE(contains(console.output(), expected)) << console.output();
        EXPECT_EQ(regX.degree, before.degree) << path;
        EXPECT_EQ(regX.a, before.a) << path;
        EXPECT_EQ(regX.cte, before.cte) << path;
    }
}

TEST_F(ReadPolynomialTest, AByteOrderMarkAtTheStartIsSkipped) {
    const std::string path = dir.file("bom.pol");
    // The literal is split after \xBF because a hex escape takes in as many hex digits as follow;
    // joined, the "1" would become part of it.
    writeFile(path, "\xEF\xBB\xBF" "1\n2\n3\n4\n");
    ScriptedConsole console(path + "\r");
    EXPECT_TRUE(readPolynomial());
    EXPECT_EQ(regX.degree, 1);
    EXPECT_EQ(regX.a[1], 3);
    EXPECT_EQ(regX.cte, 4);
}

TEST_F(ReadPolynomialTest, TypedEntryAsksAgainAfterATypingError) {
    // Degree 41 refused, then 2; "x" and a blank line are asked again.
    ScriptedConsole console("\r41\r2\r1\rx\r\r-0.5\r3 resto\r7\r");
    // The first Enter declines a file name and so starts typed entry.
    readPolynomial();
    EXPECT_EQ(regX.degree, 2);
    EXPECT_EQ(regX.a[0], 1);
    EXPECT_EQ(regX.a[1], -0.5L);
    EXPECT_EQ(regX.a[2], 3);
    EXPECT_EQ(regX.cte, 7);
    // The repeated "a( 1)" prompts show that a typing error asks for the same coefficient again
    // and keeps a( 0), while only the refused degree gets a message.
    EXPECT_EQ(console.output(),
              "Nome do arquivo ou Cr: \n"
              "Grau: 41\n"
              "* Grau 41 fora de 0..40 *\n"
              "Grau: 2\n"
              "a( 0): 1\n"
              "a( 1): x\n"
              "a( 1): \n"
              "a( 1): -0.5\n"
              "a( 2): 3 resto\n"
              "Cte: 7\n");
}

TEST_F(ReadPolynomialTest, SymAsksForTheConstantAsAlpha) {
    ProgramScope sym(symWording());
    // The keys are: no file name, degree 0, coefficient 5, constant 2.
    ScriptedConsole console("\r0\r5\r2\r");
    readPolynomial();
    EXPECT_TRUE(contains(console.output(), "Cte (α): 2\n")) << console.output();
    EXPECT_EQ(regX.cte, 2);
}

}  // namespace
