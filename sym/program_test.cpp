// sym-approx driven end to end by piped keys, as a user drives it.

#include "testing/polynomial_files.h"
#include "testing/run_program.h"
#include "testing/real_near.h"

#include <cmath>
#include <complex>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using symtest::PolyFile;
using testing_support::readFile;
using testing_support::runProgram;
using testing_support::ScratchDir;

// Ends the program from the menu with exit status 0. Keys that run out without it end the run as
// an interruption, with status 255.
const std::string esc = "\x1b";
// O with the start values: n = 3, m = 1, 40 dB, 1 dB, f(1) = −1.
const std::string optimizeDefaults = "o\n\n\n\n\n";

// ε = √(10^(Amax/10) − 1); 1 dB gives √0.2589 ≈ 0.5088. It is computed here apart from the
// program, as a check on what it prints.
Real epsilonFor(Real amax) { return std::sqrt(std::pow(10.0L, 0.1L * amax) - 1); }
// α² · ε is |K| at the stopband extrema, so α = √(√(10^(Amin/10) − 1)/ε). For 40 dB and 1 dB that
// is √(99.995/0.5088) ≈ 14.02.
Real alphaFor(Real amin, Real amax) { return std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * amin) - 1) / epsilonFor(amax)); }

// Each test has its own scratch directory, in which the program runs. Names typed at the save
// prompts therefore land there, and file() reads them back after run(). Several runs within one
// test share the directory and overwrite equal names.
class SymProgram : public ::testing::Test {
protected:
    // The whole session is typed in advance, so keys must match the prompts one for one: a
    // question more or fewer shifts every later answer.
    testing_support::ProgramRun run(const std::string& keys) {
        auto result = runProgram("sym-approx", keys, {{}, {}, dir.path(), 60});
        return result;
    }
    PolyFile file(const std::string& name) { return symtest::parsePolynomialFile(readFile(dir.file(name))); }
    ScratchDir dir;
};

// The menu is looked for as separate texts, so its layout and order are left free.
TEST_F(SymProgram, StartsWithBannerMenuAndPromptAndEndsWithEsc) {
    const auto r = run(esc);
    EXPECT_EQ(r.exitStatus, 0);
    for (const char* text : {"Quelsan", "---------------------------------", "2.1c de 30/07/93", " - Precisäo extendida",
                             "Polinômios de grau até 40", "- Otimizaçäo para α.Q(w)/Qr(w)",
                             "- Ler Polinômio α.Q(w) e gerar α.Q(w)/Qr(w)", "- Listar/salvar α.Q(w)",
                             "- Gerar K(s)=F(s)/P(s)=εα.Q(s)/Qr(s)", "- Listar/salvar α.Q(w)/Qr(w)",
                             "- Escalar α.Q(w)/Qr(w) para corte em 1 rad/s", "- Gráfico de K(jw)/ε", "- Raízes de Q(w)",
                             "- Mudar Tolerâncias e parâmetros do programa", "- Diretório", "- Esc: Fim",
                             "- Cr: Este menu"}) {
        EXPECT_NE(r.output.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(r.output.find("[#]"), std::string::npos) << "brackets are colour switches, never shown";
    // One prompt mark for the one command read, Esc.
    EXPECT_EQ(symtest::count(r.output, "#"), 1);
}

// With no keys at all the first read meets the end of input, which has its own exit status, unlike
// Esc.
TEST_F(SymProgram, EndOfInputIsAnInterruption) {
    const auto r = run("");
    EXPECT_EQ(r.exitStatus, 255);
    EXPECT_NE(r.output.find("Interrompido"), std::string::npos);
}

// z and % are each answered by a new prompt mark and nothing else. After the first mark, with line
// ends dropped, exactly two marks must remain; an error message would show up in visible.
TEST_F(SymProgram, UnknownKeyGivesOnlyAnotherPromptMark) {
    const auto r = run("z%" + esc);
    EXPECT_EQ(r.exitStatus, 0);
    const size_t first = r.output.find('#');
    const std::string after = r.output.substr(first + 1);
    std::string visible;
    for (char c : after) if (c != '\r' && c != '\n') visible += c;
    EXPECT_EQ(visible, "##");
}

// Once at the start and once for Enter.
TEST_F(SymProgram, EnterPrintsTheMenuAgain) {
    const auto r = run("\n" + esc);
    EXPECT_EQ(symtest::count(r.output, "- Cr: Este menu"), 2);
}

// A lower-case l works as L: x and y are the file names for the numerator and the denominator,
// both still the constant 1 before any optimization.
TEST_F(SymProgram, LowerCaseListsTheTwoStartingConstants) {
    const auto r = run("lx\ny\n" + esc);
    EXPECT_NE(r.output.find("Numerador de α.Q(w)/Qr(w):"), std::string::npos);
    EXPECT_NE(r.output.find("Denominador de α.Q(w)/Qr(w):"), std::string::npos);
    const std::string one = "1.000000000000000000";
    // The saved form is the degree, the coefficients from a[0] up, then the constant. The
    // denominator has one more line, a label, by which P later tells it from a numerator.
    EXPECT_EQ(readFile(dir.file("x")), "0\n      " + one + "\n      " + one + "\n");
    EXPECT_EQ(readFile(dir.file("y")), "0\n      " + one + "\n      " + one + "\ndenominador Qr(w)\n");
}

// The start values converge; the saved function meets its targets, mirrors, and
// after E passes through 1 at w = 1.
// Amin 0.45 below Amax 1 made α raise and lower itself for ever: Amax is
// refused where it is typed, with the reason, and asked again.
TEST_F(SymProgram, AnAmaxNotBelowAminIsRefusedAndAskedAgain) {
    // Order and zeros keep their defaults, Amin becomes 0.45 and Enter offers Amax = 1, which is
    // refused. 0.1 answers the repeated question and the last Enter takes f(1).
    const auto r = run("o\n\n0.45\n\n0.1\n\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    // The text spans the refusal and the next prompt, which shows that the question comes straight
    // back and still offers 1.
    EXPECT_NE(r.output.find("* A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax) *\n"
                            "Atenuaçäo máxima na banda passante: 1 → 0.1"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("* Otimizaçäo completa *"), std::string::npos);
}

// Saves the function before and after E, so one session gives both the optimized and the scaled
// pair.
TEST_F(SymProgram, OptimizesTheStartValuesAndScales) {
    const auto r = run(optimizeDefaults + "Lx\ny\n" + "E" + "Lxe\nye\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_NE(r.output.find("Otimizaçäo para aproximaçäo racional simétrica:"), std::string::npos);
    EXPECT_NE(r.output.find("Aproximaçäo inicial: Q(w)=w^0.C3(w)"), std::string::npos);
    EXPECT_NE(r.output.find("Extremos de αQ(w)/Qr(w) em 0≤w<1 (1..1)"), std::string::npos);
    EXPECT_NE(r.output.find("* Otimizaçäo completa *"), std::string::npos);
    EXPECT_NE(r.output.find("δ1: "), std::string::npos);
    EXPECT_NE(r.output.find("K(jw)/ε escalado"), std::string::npos);

    const Real epsilon = symtest::realAfter(r.output, "ε: ");
    const Real alpha = symtest::realAfter(r.output, "α: ");
    // Quotients are compared with 1, so the bound is a relative error, close to the last digits of
    // the extended type.
    EXPECT_REAL_NEAR(epsilon / epsilonFor(1) - 1, 0.0, 1e-17);
    EXPECT_REAL_NEAR(alpha / alphaFor(40, 1) - 1, 0.0, 1e-17);

    const PolyFile x = file("x"), y = file("y");
    EXPECT_EQ(x.degree, 3);
    // Q is odd, so a[0] = 0 becomes the top coefficient of the reversal and is trimmed: degree 3
    // gives degree 2.
    EXPECT_EQ(y.degree, 2);
    EXPECT_REAL_NEAR(x.cte / alpha - 1, 0.0, 1e-17);
    // The extrema are searched again from the saved coefficients, so the target is checked without
    // relying on the program's own frequencies.
    const auto extrema = symtest::extremaInBand(x, y, false);
    ASSERT_EQ(extrema.size(), 1u);
    EXPECT_REAL_NEAR(symtest::ratio(x, y, extrema[0]), -1.0, 1e-15);
    EXPECT_REAL_NEAR(symtest::ratio(x, y, 1) / alpha, 1.0, 1e-15);
    // Since Qr(w) = wⁿ·Q(1/w), the ratios at w and 1/w multiply to α² at every w where both exist.
    // This holds only if Y is the exact reversal of X.
    for (Real w : {0.2L, 0.6L, 0.95L}) {
        const Real mirrored = symtest::ratio(x, y, 1 / w) * symtest::ratio(x, y, w);
        EXPECT_REAL_NEAR(mirrored / (alpha * alpha), 1.0, 1e-14) << static_cast<double>(w);
    }

    const PolyFile xe = file("xe"), ye = file("ye");
    EXPECT_REAL_NEAR(symtest::ratio(xe, ye, 1), 1.0, 1e-15);
}

// K lists P(s) and F(s) with |F(jw)/P(jw)| = ε·|K(jw)/ε| and leaves X and Y as they were.
TEST_F(SymProgram, GeneratesKOfSWithoutDisturbingTheRegisters) {
    // L before and after K writes the registers twice; equal files show that K worked on copies.
    const auto r = run(optimizeDefaults + "Lx1\ny1\n" + "Kp\nf\n" + "Lx2\ny2\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_EQ(readFile(dir.file("x1")), readFile(dir.file("x2")));
    EXPECT_EQ(readFile(dir.file("y1")), readFile(dir.file("y2")));
    // P(s) is listed first, which is why the first name typed after K is p and the second f.
    ASSERT_LT(r.output.find("Polinômio P(s):"), r.output.find("Polinômio F(s):"));

    const PolyFile x = file("x1"), y = file("y1"), p = file("p"), f = file("f");
    // F has constant 1 and both polynomials have leading coefficient 1, so the gain has to sit in
    // the constant of P, which divides.
    EXPECT_EQ(f.cte, 1);
    EXPECT_EQ(f.a.back(), 1);
    EXPECT_EQ(p.a.back(), 1);
    const Real epsilon = epsilonFor(1);
    // Both polynomials are evaluated at s = jw by Horner's rule, from the top coefficient down.
    // The points lie inside the passband, near its edge and beyond it, and only magnitudes are
    // compared.
    for (Real w : {0.3L, 0.9L, 2.0L}) {
        std::complex<Real> s(0, w), fs = 0, ps = 0;
        for (int i = f.degree; i >= 0; --i) fs = fs * s + f.a[i];
        for (int i = p.degree; i >= 0; --i) ps = ps * s + p.a[i];
        const Real k = std::abs(fs) * f.cte / (std::abs(ps) * p.cte);
        EXPECT_REAL_NEAR(k / (epsilon * std::fabs(symtest::ratio(x, y, w))), 1.0, 1e-15)
            << static_cast<double>(w);
    }
}

// K needs ε, which exists only after O has asked for the attenuations. The refusal is not fatal:
// the following Esc still ends the program normally.
TEST_F(SymProgram, KBeforeTheFirstOptimizationIsRefused) {
    const auto r = run("k" + esc);
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_NE(r.output.find("* ε ainda näo calculado"), std::string::npos);
    EXPECT_EQ(r.output.find("Polinômio P(s)"), std::string::npos);
}

// P: the constant read is α; Y is the trimmed reversal with cte 1, of lower
// degree when a[0] = 0. A saved file reads back to the same registers; a
// missing file changes nothing (not even the Y.cte that E left).
TEST_F(SymProgram, ReadsAPolynomialAndItsReversal) {
    // Degree 3, a = 0, 2, 0, 1 and the constant 5: α = 5 and Q = 2w + w³. Reversed this is 1, 0,
    // 2, 0, which is trimmed to 1 + 2w².
    testing_support::writeFile(dir.file("q"), "3\n0\n2\n0\n1\n5\n");
    // Reads q and saves, reads that saved x back and saves again, scales with E and saves, then
    // tries a missing file and saves a fourth time. The pairs 1 and 2, and 3 and 4, must be equal.
    const auto r = run("Pq\n" "Lx\ny\n" "Px\n" "Lx2\ny2\n" "E" "Lx3\ny3\n" "Pmissing\n" "Lx4\ny4\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    // Two for the two files read; the missing one must not announce a new function.
    EXPECT_EQ(symtest::count(r.output, "α.Q(w)/Qr(w) gerado."), 2);
    EXPECT_NE(r.output.find("* Arquivo inexistente *"), std::string::npos);
    const PolyFile x = file("x"), y = file("y");
    EXPECT_EQ(x.degree, 3);
    EXPECT_EQ(x.cte, 5);
    ASSERT_EQ(y.degree, 2);
    EXPECT_EQ(y.a, (std::vector<Real>{1, 0, 2}));
    EXPECT_EQ(y.cte, 1);
    EXPECT_EQ(readFile(dir.file("x")), readFile(dir.file("x2")));
    EXPECT_EQ(readFile(dir.file("y")), readFile(dir.file("y2")));
    // E has to have changed the constant, otherwise the comparison below could not tell an
    // untouched Y from one rebuilt with constant 1.
    EXPECT_NE(file("y3").cte, 1);
    EXPECT_EQ(readFile(dir.file("x3")), readFile(dir.file("x4")));
    EXPECT_EQ(readFile(dir.file("y3")), readFile(dir.file("y4")));
}

// P on a file that cannot be read as a polynomial: the message names the file
// and the line, and the optimized function is still there to be saved.
TEST_F(SymProgram, APolynomialFileThatCannotBeReadLeavesTheFunctionAsItWas) {
    const std::pair<std::string, std::string> files[] = {
        {"nan.pol", "1\nnan\n2\n"},   {"inf.pol", "1\n1\ninf\n"},  {"huge.pol", "1\n1e5000\n2\n"},
        {"comma.pol", "1\n1,5\n2\n"}, {"short.pol", "2\n1\n2\n"}, {"empty.pol", ""},
        {"junk.pol", "um polinômio\n"},
    };
    // The function is saved first, as the reference for the comparison after all the refused
    // reads.
    std::string keys = optimizeDefaults + "Lx0\ny0\n";
    for (const auto& [name, content] : files) {
        testing_support::writeFile(dir.file(name), content);
        keys += "P" + name + "\n";
    }
    // The denominator L saved is no α.Q(w).
    const auto r = run(keys + "Py0\n" + "Lx1\ny1\n" + esc);
    // The session must outlive every refusal, since all the files are tried in a single run.
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    for (const char* message : {"* Arquivo nan.pol, linha 2: número impróprio *",
                                "* Arquivo inf.pol, linha 3: número impróprio *",
                                "* Arquivo huge.pol, linha 2: número impróprio *",
                                "* Arquivo comma.pol, linha 2: número impróprio *",
                                "* Arquivo short.pol, linha 4: falta um número *",
                                "* Arquivo empty.pol: vazio *", "* Arquivo junk.pol, linha 1: número impróprio *",
                                "* Arquivo y0, linha 6: um denominador, näo um numerador *"})
        EXPECT_NE(r.output.find(std::string(message, std::strlen(message) - 2) + "\n"), std::string::npos) << message;
    // No read may have succeeded, not even in part, before its error was found.
    EXPECT_EQ(r.output.find("gerado"), std::string::npos);
    EXPECT_EQ(readFile(dir.file("x1")), readFile(dir.file("x0")));
    EXPECT_EQ(readFile(dir.file("y1")), readFile(dir.file("y0")));
}

// A save that fails is told, the name asked again, and Enter gives it up.
TEST_F(SymProgram, AFailedSaveIsToldAndTheNameAskedAgain) {
    // In the first L, missing/x fails and x is accepted, then missing/y fails and Enter gives it
    // up. In the second L, Enter skips the numerator and y saves the denominator.
    const auto r = run(optimizeDefaults + "Lmissing/x\nx\nmissing/y\n\n" + "L\ny\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    // The failed name, its reason, the repeated question and the new answer must follow each other
    // without anything between them.
    EXPECT_NE(r.output.find("* Erro ao gravar missing/x: pasta inexistente\nSalvar? (Cr ou nome) x\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("* Erro ao gravar missing/y: pasta inexistente\nSalvar? (Cr ou nome) \n"),
              std::string::npos);
    EXPECT_EQ(file("x").degree, 3);
    EXPECT_EQ(file("y").degree, 2);  // Qr(w) of the start values, saved by the second L
}

// Q(w) = c₁w + c₂w³ after the start values: roots 0 and ±√(−c₁/c₂).
TEST_F(SymProgram, ListsTheRootsOfQ) {
    // The first r runs while X is the constant 1, which has no roots; the second runs after O,
    // with Q also saved for comparison.
    const auto r = run("r" + optimizeDefaults + "Qq\n" + "r" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_NE(r.output.find("* Näo há raízes *"), std::string::npos) << "before O, X is the constant 1";
    // The last heading is taken, so that nothing printed by the first r is read as a root.
    const size_t heading = r.output.rfind("Raízes de Q(w), freqüências dos zeros de atenuaçäo:");
    ASSERT_NE(heading, std::string::npos);
    const PolyFile q = file("q");
    // Q = c₁w + c₂w³ = w·(c₁ + c₂w²), so besides 0 the roots are ±√(−c₁/c₂), computed from the
    // saved coefficients.
    const Real zero = std::sqrt(-q.a[1] / q.a[3]);
    std::vector<Real> roots;
    for (const char* label : {"- x( 1)=", "- x( 2)=", "- x( 3)="}) {
        ASSERT_NE(r.output.find(label, heading), std::string::npos) << label;
        roots.push_back(symtest::realAfter(r.output, label, heading));
    }
    // Sorted because the order in which the roots are found is not part of what is tested.
    std::sort(roots.begin(), roots.end());
    EXPECT_REAL_NEAR(roots[0] + zero, 0.0, 1e-15);
    // The root at the origin must be exactly 0, with no rounding residue; the other two have a
    // tolerance.
    EXPECT_EQ(roots[1], 0);
    EXPECT_REAL_NEAR(roots[2] - zero, 0.0, 1e-15);
}

// The reader keeps the degree typed: x² − 1 typed as degree 3 (a[3] = 0) has the
// roots of x² − 1, and a zero polynomial has none; neither ends the program.
TEST_F(SymProgram, RootsOfAPolynomialTypedWithZeroLeadingCoefficients) {
    // An empty name after P means typing: degree 3 with −1, 0, 1, 0 and constant 1, then degree 2
    // with three zeros and constant 1. The final L saves X and skips Y.
    const auto r = run("P\n3\n-1\n0\n1\n0\n1\nR" "P\n2\n0\n0\n0\n1\nR" "Lx\n\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    const size_t first = r.output.find("Raízes de Q(w), freqüências");
    const size_t second = r.output.find("Raízes de Q(w), freqüências", first + 1);
    ASSERT_NE(second, std::string::npos) << r.output;
    // Cutting the output at the second heading keeps the absence of a third root a statement about
    // the first polynomial alone.
    const std::string roots = r.output.substr(first, second - first);
    EXPECT_EQ(symtest::realAfter(roots, "- x( 1)=", 0), -1);
    EXPECT_EQ(symtest::realAfter(roots, "- x( 2)=", 0), 1);
    EXPECT_EQ(roots.find("- x( 3)="), std::string::npos) << roots;
    EXPECT_NE(r.output.find("* Näo há raízes *", second), std::string::npos) << r.output;
    // The zero leading coefficients are dropped only for the root search; the register keeps the
    // degree that was typed.
    EXPECT_EQ(file("x").degree, 2) << "R leaves X as it was read";
}

TEST_F(SymProgram, OrderEqualToZerosAsksNoTargets) {
    // Four answers: order, zeros and two attenuations. If a target were asked, it would swallow
    // the keys of the L command.
    const auto r = run("o3\n3\n\n\n" "Lx\ny\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_EQ(r.output.find("Extremos de"), std::string::npos);
    EXPECT_NE(r.output.find("Aproximaçäo inicial: Q(w)=w^2.C1(w)"), std::string::npos);
    EXPECT_NE(r.output.find("* Otimizaçäo completa *"), std::string::npos);
    const PolyFile x = file("x"), y = file("y");
    // C1(w) = w, so the start w²·C1 is already w³, and the iteration must return it with exact
    // coefficients. The reversal trims down to the constant 1.
    EXPECT_EQ(x.a, (std::vector<Real>{0, 0, 0, 1}));
    EXPECT_REAL_NEAR(x.cte / alphaFor(40, 1) - 1, 0.0, 1e-17);
    EXPECT_EQ(y.a, (std::vector<Real>{1}));
}

// n = 4, m = 0: targets +1 at w = 0 and −1 next to the band edge.
TEST_F(SymProgram, EvenOrderWithoutOriginZerosHasAnExtremumAtZero) {
    // An even order brings the question about the modified approximation, answered by the single
    // key n without Enter. The two Enters after it take the default targets.
    const auto r = run("o4\n0\n\n\nn\n\n" "Lx\ny\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_NE(r.output.find("Extremos de αQ(w)/Qr(w) em 0≤w<1 (1..2)"), std::string::npos);
    EXPECT_NE(r.output.find("Aproximaçäo modificada (K(jw)=(2αQ(w)-Qr(w))/Qr(w))"), std::string::npos);
    EXPECT_NE(r.output.find("* Otimizaçäo completa *"), std::string::npos);
    const PolyFile x = file("x"), y = file("y");
    // The last argument is true because w = 0 is itself an extremum here; the odd orders in the
    // other tests pass false.
    const auto extrema = symtest::extremaInBand(x, y, true);
    ASSERT_EQ(extrema.size(), 2u);
    EXPECT_REAL_NEAR(symtest::ratio(x, y, extrema[0]), 1.0, 1e-15);
    EXPECT_REAL_NEAR(symtest::ratio(x, y, extrema[1]), -1.0, 1e-15);
}

TEST_F(SymProgram, FiveOneStartsFromT5) {
    // s = (5 − 1)/2 + 1 = 3, so two targets are asked and two Enters follow the attenuations.
    const auto r = run("o5\n1\n\n\n\n\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_NE(r.output.find("Aproximaçäo inicial: Q(w)=w^0.C5(w)"), std::string::npos);
    EXPECT_NE(r.output.find("Extremos de αQ(w)/Qr(w) em 0≤w<1 (1..2)"), std::string::npos);
    EXPECT_NE(r.output.find("* Otimizaçäo completa *"), std::string::npos);
}

// The modified approximation optimizes with α = sqrt((α² + 1)/2).
TEST_F(SymProgram, ModifiedApproximationLowersAlpha) {
    const auto r = run("o4\n2\n\n\ns\n\n" "Qx\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    const Real alpha = alphaFor(40, 1);
    // In the modified form αQ/Qr reaches α'² at a stopband extremum of target 1, so K/ε there is
    // 2α'² − 1. Setting this equal to α² gives α' = √((α² + 1)/2), about 9.94 for α ≈ 14.02.
    const Real modified = std::sqrt((alpha * alpha + 1) / 2);
    EXPECT_REAL_NEAR(symtest::realAfter(r.output, "α modificado para: ") / modified - 1, 0.0, 1e-17);
    EXPECT_NE(r.output.find("α.Q(w):"), std::string::npos);
    // X must carry the lowered α as its constant, not the one computed from the attenuations.
    EXPECT_REAL_NEAR(file("x").cte / modified - 1, 0.0, 1e-17);
}

// n = 5 at 20 dB: the extrema stop being real, α is doubled, brought back by
// √2 once the iteration settles within 0.5, and the run ends at α₀ on target.
TEST_F(SymProgram, RaisesAlphaWhenTheExtremaAreLostAndBringsItBack) {
    // Only Amin differs from the defaults, which brings α₀ down from about 14.02 to about 4.42.
    const auto r = run("o5\n1\n20\n\n\n\n" "Lx\ny\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    const Real alpha0 = alphaFor(20, 1);
    const size_t raised = r.output.find("Divergência: α aumentado p/");
    const size_t reduced = r.output.find("Convergência: α reduzido p/");
    const size_t final = r.output.find("Convergência: α final = ");
    ASSERT_NE(raised, std::string::npos);
    // The three messages must come in this order. A missing one gives npos, the largest value, so
    // an absent reduction or final message fails the comparison that follows it.
    ASSERT_LT(raised, reduced);
    ASSERT_LT(reduced, final);
    ASSERT_LT(final, r.output.find("Otimizaçäo completa"));
    // realAfter takes the first match, so these are the first raise and the first reduction: about
    // 8.84 = 2·α₀, then 6.25 = √2·α₀.
    EXPECT_REAL_NEAR(symtest::realAfter(r.output, "α aumentado p/") / alpha0, 2.0, 1e-17);
    EXPECT_REAL_NEAR(symtest::realAfter(r.output, "α reduzido p/") / alpha0 - std::sqrt(2.0L), 0.0, 1e-17);
    // Equal, not merely near: the continuation has to land on α₀ itself, without the rounding of
    // the doublings and roots.
    EXPECT_EQ(symtest::realAfter(r.output, "α final = "), symtest::realAfter(r.output, "α: "));

    const PolyFile x = file("x"), y = file("y");
    const auto extrema = symtest::extremaInBand(x, y, false);
    ASSERT_EQ(extrema.size(), 2u);
    EXPECT_REAL_NEAR(symtest::ratio(x, y, extrema[0]), 1.0, 1e-15);
    EXPECT_REAL_NEAR(symtest::ratio(x, y, extrema[1]), -1.0, 1e-15);
    EXPECT_REAL_NEAR(symtest::ratio(x, y, 1) / alpha0, 1.0, 1e-15);
}

// why is the exact reason the program must print, except where it begins with accepted, which
// marks a case that must not be refused.
struct InvalidCase {
    const char* keys;
    const char* why;
};

TEST_F(SymProgram, RefusesInvalidParametersAndKeepsTheRegisters) {
    // The two cases around the degree limit belong together: 21 with 1 is the last accepted and 22
    // with 0 is refused, though its s of 12 is only one more.
    const InvalidCase cases[] = {
        {"o3\n2\n\n\n", "Ordem e zeros na origem: paridades diferentes"},
        {"o2\n4\n\n\n\n", "Mais zeros na origem que a ordem"},
        {"o40\n0\n\n\n\n", "Ordem máxima com estes zeros: 20"},  // s = 21
        {"o21\n1\n\n\n", "accepted: N has degree 40"},
        {"o22\n0\n\n\n\n", "Ordem máxima com estes zeros: 20"},  // s = 12, but N would have degree 43
    };
    for (const auto& c : cases) {
        std::string keys = c.keys;
        const bool accepted = std::string(c.why).rfind("accepted", 0) == 0;
        // Refused cases save both registers afterwards, to show that they still hold the starting
        // constants. The accepted case is waiting for a target at this point, so L would be read
        // as its value.
        if (!accepted) keys += "Lx\ny\n";
        const auto r = run(keys + esc);
        if (accepted) {
            // Not refused: the iteration is asked for its targets. (End of input interrupts it.)
            EXPECT_EQ(r.output.find("Parâmetros inválidos"), std::string::npos) << c.why;
            continue;
        }
        EXPECT_EQ(r.exitStatus, 0) << c.why;
        // The general refusal and its particular reason must stand on consecutive lines.
        EXPECT_NE(r.output.find("* Parâmetros inválidos *\n* " + std::string(c.why) + " *"), std::string::npos)
            << r.output;
        EXPECT_EQ(r.output.find("Otimizaçäo completa"), std::string::npos) << c.why;
        EXPECT_EQ(file("x").a, (std::vector<Real>{1})) << c.why;
        EXPECT_EQ(file("y").a, (std::vector<Real>{1})) << c.why;
    }
}

// A value the arithmetic cannot carry is refused where it is typed, with the
// reason; the same question is asked again and the session goes on with the
// valid value typed next (order 3, one zero: one target f(1)).
TEST_F(SymProgram, RefusesAValueWhereItIsTypedAndGoesOn) {
    // keys holds the refused value with a valid one right after it, prompt is the question that
    // must come twice, and reason the text that must come once.
    struct Case {
        const char* keys;
        const char* prompt;
        const char* reason;
    };
    // The limits on f follow from the 49000 dB ceiling. With 40 dB, f = 1e-2449 puts the mirrored
    // extremum at about 100/|f| = 1e2451, or 49020 dB. With Amax = 20, ε ≈ 9.95 and f = 1e2450
    // gives about 49020 dB in the passband, while at 1 dB the same f would stay below the ceiling.
    const Case cases[] = {
        {"o0\n3\n1\n\n\n\n", "Grau da aproximaçäo a obter", "Ordem mínima: 1"},
        {"o41\n3\n1\n\n\n\n", "Grau da aproximaçäo a obter", "Ordem máxima: 40"},
        {"o3\n-1\n1\n\n\n\n", "No. de zeros na orígem", "O número de zeros näo pode ser negativo"},
        {"o3\n1\n0\n40\n\n\n", "Atenuaçäo mínima na banda de rejeiçäo", "A atenuaçäo deve ser maior que 0"},
        {"o3\n1\n49001\n40\n\n\n", "Atenuaçäo mínima na banda de rejeiçäo",
         "A atenuaçäo deve ser no máximo 49000 dB"},
        {"o3\n1\n\n1e-30\n1\n\n", "Atenuaçäo máxima na banda passante", "Atenuaçäo pequena demais"},
        // f sets |K| = ε·|f| in the passband and α²·ε/|f| at the mirrored extremum
        {"o3\n1\n\n\n1e2451\n-1\n", "f(1)", "Valor do extremo: máximo 1E+2450 em módulo"},
        {"o3\n1\n\n\n1e-2449\n-1\n", "f(1)", "Atenuaçäo no extremo passaria de 49000 dB"},
        {"o3\n1\n\n20\n1e2450\n-1\n", "f(1)", "Atenuaçäo no extremo passaria de 49000 dB"},
        // the parameters, then the same design
        {"t0\n1e-13\n\n\n\n\n\n\n\n\n\no3\n1\n\n\n\n", "Tol. p/raizes", "Tolerância deve ser positiva"},
        {"t\n\n\n\n0\n1e-12\n\n\n\n\n\no3\n1\n\n\n\n", "Tol. p/otimizaçäo", "Tolerância deve ser positiva"},
        {"t\n\n\n\n\n-1\n1e-10\n\n\n\n\no3\n1\n\n\n\n", "Tol. p/pivot", "Tolerância deve ser positiva"},
        {"t\n\n\n-1\n1e-13\n\n\n\n\n\n\no3\n1\n\n\n\n", "Tol. p/normalizaçäo",
         "Tolerância relativa deve ficar entre 0 e 1"},
        {"t\n\n-1e61\n1.1\n\n\n\n\n\n\n\no3\n1\n\n\n\nr", "Aprox. inicial imag",
         "Aproximaçäo inicial: máximo 1E+60 em módulo"},
        {"t\n\n\n\n\n\n\n1e4932\n4\n\n\no3\n1\n\n\n\n", "Limite inicial y no gráfico",
         "Limite do gráfico grande ou pequeno demais"},
        {"t\n\n\n\n\n\n\n\n\n5000\n18\no3\n1\n\n\n\n", "Decimais para reais", "Decimais: de 0 a 4952"},
    };
    for (const Case& c : cases) {
        const auto r = run(std::string(c.keys) + esc);
        EXPECT_EQ(r.exitStatus, 0) << c.keys << r.output;
        // Exactly one refusal, so the valid value typed next was accepted at once.
        EXPECT_EQ(symtest::count(r.output, std::string("* ") + c.reason + " *"), 1) << c.keys << r.output;
        // Twice: once for the refused value and once for the valid one.
        EXPECT_EQ(symtest::count(r.output, c.prompt), 2) << c.keys << r.output;
        // The design that follows must still complete, which shows that the refused value did not
        // stay behind in any setting used by it.
        EXPECT_NE(r.output.find("* Otimizaçäo completa *"), std::string::npos) << c.keys;
    }
}

TEST_F(SymProgram, ParametersShowTheirDefaultsAndTakeEffectAtOnce) {
    // Ten parameters, so ten Enters keep them all. The second T keeps nine and sets the decimals
    // to 5, and the L after each shows what was in force.
    const auto r = run("t\n\n\n\n\n\n\n\n\n\n" "Lx\ny\n" "t\n\n\n\n\n\n\n\n\n5\n" "Lx2\ny2\n" + esc);
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    size_t at = 0;
    for (const char* prompt : {"Tol. p/raizes: ", "Aprox. inicial real: ", "Aprox. inicial imag: ",
                               "Tol. p/normalizaçäo: ", "Tol. p/otimizaçäo: ", "Tol. p/pivot: ",
                               "Limite inicial x no gráfico: ", "Limite inicial y no gráfico: ", "Campo para reais: ",
                               "Decimais para reais: "}) {
        // Each search begins where the previous prompt was found, so the prompts must appear in
        // the listed order.
        at = r.output.find(prompt, at);
        ASSERT_NE(at, std::string::npos) << prompt;
    }
    for (const char* shown : {"1E-13", "-1.1", "1.1", "1E-12", "1E-10", "26", "18"}) {
        EXPECT_NE(r.output.find(shown), std::string::npos) << shown;
    }
    EXPECT_EQ(readFile(dir.file("x")), "0\n      1.000000000000000000\n      1.000000000000000000\n");
    // The field stays 26 characters wide: 18 decimals leave six blanks before the number, 5
    // decimals leave nineteen.
    EXPECT_EQ(readFile(dir.file("x2")), "0\n                   1.00000\n                   1.00000\n");
}

// The plot draws into PNG files when no terminal shows it; every key but Esc
// redraws. With nothing that can show a graph, entering graphics mode ends the
// program with code 1, as a missing graphics driver did.
TEST_F(SymProgram, PlotsOrEndsWithoutADisplay) {
    ScratchDir pictures;
    // g draws the first picture and the key 1 a second one; the first Esc leaves the graph and the
    // second ends the program.
    const auto shown = runProgram("sym-approx", optimizeDefaults + "g1" + esc + esc,
                                  {{}, {{"FILTER_PNG_DIR", pictures.path()}}, dir.path(), 60});
    EXPECT_EQ(shown.exitStatus, 0);
    EXPECT_FALSE(readFile(pictures.file("0002.png")).empty());
    // A file that does not exist reads as empty, so this says that Esc did not draw a third
    // picture.
    EXPECT_TRUE(readFile(pictures.file("0003.png")).empty());

    // Run without the picture directory, so there is nowhere to draw, and the program ends before
    // the Esc is used.
    const auto ended = run("g" + esc);
    EXPECT_EQ(ended.exitStatus, 1);
    EXPECT_NE(ended.output.find("Gráfico impossível sem terminal nem pasta de PNG"), std::string::npos) << ended.output;
}

TEST_F(SymProgram, ListsTheDirectory) {
    // Written before the run, because an empty mask lists what is already in the directory.
    testing_support::writeFile(dir.file("ABC.POL"), "0\n1\n");
    const auto r = run("d\n" + esc);
    EXPECT_NE(r.output.find("Máscara para diretório: "), std::string::npos);
    EXPECT_NE(r.output.find("ABC.POL"), std::string::npos);
}

}  // namespace
