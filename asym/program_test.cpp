// asym-approx driven as a user drives it: a script of keys in, the transcript out.

#include "common/console/number_text.h"
#include "common/console/utf8.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::readFile;
using testing_support::runProgram;
using testing_support::ScratchDir;

constexpr const char* esc = "\x1b";

/// O with the defaults (n = 3, m₁ = m₂ = 1, 40 dB, 1 dB), then the keys of the
/// two extremum dialogs.
std::string optimizeWithDefaults(const std::string& xDialog = "C", const std::string& yDialog = "C") {
    return "O\r\r\r\r\r" + xDialog + yDialog;
}

/// A real as the program lists it (field 26, 18 decimals).
std::string listed(long double value) { return formatFixed(value, 26, 18); }

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

/// The text from the first occurrence of from up to the next occurrence of to.
std::string between(const std::string& text, const std::string& from, const std::string& to, size_t start = 0) {
    const size_t a = text.find(from, start);
    if (a == std::string::npos) return {};
    const size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

TEST(AsymProgram, DefaultsConvergeWithAmaxAndAminListed) {
    const auto run = runProgram("asym-approx", optimizeWithDefaults() + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_NE(out.find("Trindal"), std::string::npos);
    EXPECT_NE(out.find("Aproximaçäo inicial: w^0.C3(w)"), std::string::npos) << out;
    // The X side's default target −1 lies at amax, the Y side's at amin.
    const std::string xList = between(out, "Extremos de αX(w)/Yr(w)", "Mudar");
    const std::string yList = between(out, "Extremos de αY(w)/Xr(w)", "Mudar");
    EXPECT_NE(xList.find("f(1): " + listed(-1) + "   Aten(1): " + listed(1) + " dB"), std::string::npos) << xList;
    EXPECT_NE(yList.find("f(1): " + listed(-1) + "   Aten(1): " + listed(40) + " dB"), std::string::npos) << yList;
    EXPECT_NE(out.find("* Otimizaçäo completa *"), std::string::npos);
}

TEST(AsymProgram, SignTwiceRestoresTargetAndIndexIsChecked) {
    // S: index 0 and 2 (= s) refused, 1 accepted; S again with the last index.
    const auto run = runProgram("asym-approx", optimizeWithDefaults("S0\r2\r1\rS\rC") + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_EQ(count(out, "* Indice: de 1 a 1 *"), 2u);  // each refusal says why
    EXPECT_EQ(count(out, "Indice"), 4u + 2u);
    const size_t first = out.find("f(1): " + listed(-1));
    const size_t second = out.find("f(1): " + listed(1), first);
    const size_t third = out.find("f(1): " + listed(-1), second);
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_NE(second, std::string::npos) << out;
    EXPECT_NE(third, std::string::npos) << out;
}

TEST(AsymProgram, ZeroTargetOnTheYSideIsAnInfiniteAttenuation) {
    // n = 5: the Y extremum next to w = 1 gets 1000 dB, a target of 0 (a double
    // zero of Y(w)); 0 dB is refused and asked again.
    const auto run = runProgram("asym-approx", std::string("O5\r\r\r\r\rC") + "A2\r0\r1000\rC" + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_NE(out.find("Atenuaçäo nula"), std::string::npos);
    EXPECT_NE(out.find("Aten(2): " + listed(1000) + " dB (inf)"), std::string::npos) << out;
    EXPECT_NE(out.find("* Otimizaçäo completa *"), std::string::npos);
}

TEST(AsymProgram, InvalidYSideEndsTheCommandAfterTheXSide) {
    const auto run = runProgram("asym-approx", std::string("O\r\r2\r\r\rC") + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    const size_t xSide = out.find("Extremos de αX(w)/Yr(w)");
    const size_t refusal = out.find("* Parâmetros inválidos *");
    ASSERT_NE(xSide, std::string::npos);
    EXPECT_GT(refusal, xSide);
    EXPECT_EQ(out.find("Otimizaçäo completa"), std::string::npos);
}

// A value the arithmetic cannot carry is refused where it is typed, with the
// reason; the same question is asked again and the session goes on with the
// valid value typed next. Each case names the prompt asked twice.
// Amin at or below Amax: the O command ends with the reason before anything is computed.
TEST(AsymProgram, AnAminNotAboveAmaxEndsTheCommandWithTheReason) {
    const auto run = runProgram("asym-approx", std::string("O\r\r\r0.45\r\r") + esc);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax) *"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Aproximaçäo inicial"), std::string::npos);
}

TEST(AsymProgram, RefusesAValueWhereItIsTypedAndGoesOn) {
    struct Case {
        const char* keys;
        const char* prompt;
        const char* reason;
    };
    const Case cases[] = {
        {"O0\r3\r\r\r\r\rCC", "Grau da aproximaçäo a obter", "Ordem mínima: 1"},
        {"O41\r3\r\r\r\r\rCC", "Grau da aproximaçäo a obter", "Ordem máxima: 40"},
        {"O\r-1\r1\r\r\r\rCC", "No. de zeros de atenuaçäo na origem", "O número de zeros näo pode ser negativo"},
        {"O\r\r-3\r1\r\r\rCC", "No. de zeros de transmissäo no infinito", "O número de zeros näo pode ser negativo"},
        // amax 0; so small that 10^(amax/10) rounds to 1 (ε = 0); amin beyond 49000 dB (10^(a/10) overflows)
        {"O\r\r\r\r0\r1\rCC", "Atenuaçäo máxima na banda passante", "A atenuaçäo deve ser maior que 0"},
        {"O\r\r\r\r1e-30\r1\rCC", "Atenuaçäo máxima na banda passante", "Atenuaçäo pequena demais"},
        {"O\r\r\r60000\r40\r\rCC", "Atenuaçäo mínima na banda de rejeiçäo", "A atenuaçäo deve ser no máximo 49000 dB"},
        // targets: |f| beyond 1E+2450, an X target whose attenuation passes 49000 dB (ε ≈ 9.95 at 20 dB), a tiny Y target
        // (|K| = α²ε/|f|), and an attenuation whose Y target would pass 1E+2450 (amin 49000 dB)
        {"O\r\r\r\r\rF1\r1e2451\r-1\rCC", "Extremo f(1)", "Valor do extremo: máximo 1E+2450 em módulo"},
        {"O\r\r\r\r20\rF1\r1e2450\r-1\rCC", "Extremo f(1)", "Atenuaçäo no extremo passaria de 49000 dB"},
        {"O\r\r\r\r\rCF1\r-1e-2449\r-1\rC", "Extremo f(1)", "Atenuaçäo no extremo passaria de 49000 dB"},
        {"O\r\r\r49000\r\rCA1\r1e-18\r45\rC", "Atenuaçäo no extremo f(1)", "Valor do extremo: máximo 1E+2450 em módulo"},
        // the parameters: tolerances, the root finder's start, a plot limit, the decimals
        {"T0\r1e-13\r\r\r\r\r\r\r\r\r\r\rO\r\r\r\r\rCC", "Tol. p/raizes", "Tolerância deve ser positiva"},
        {"T\r\r\r\r-1\r1e-12\r\r\r\r\r\r\rO\r\r\r\r\rCC", "Tol. p/otimizaçäo", "Tolerância deve ser positiva"},
        {"T\r\r\r\r\r0\r1e-10\r\r\r\r\r\rO\r\r\r\r\rCC", "Tol. p/pivot", "Tolerância deve ser positiva"},
        {"T\r\r\r1\r1e-13\r\r\r\r\r\r\r\rO\r\r\r\r\rCC", "Tol. p/normalizaçäo",
         "Tolerância relativa deve ficar entre 0 e 1"},
        {"T\r1e3000\r-1.1\r\r\r\r\r\r\r\r\r\rO\r\r\r\r\rCCX", "Aprox. inicial real",
         "Aproximaçäo inicial: máximo 1E+60 em módulo"},
        {"T\r\r\r\r\r\r\r1e-4940\r4\r\r\r\rO\r\r\r\r\rCC", "Limites iniciais x no gráfico",
         "Limite do gráfico grande ou pequeno demais"},
        {"T\r\r\r\r\r\r\r\r\r\r-1\r18\rO\r\r\r\r\rCC", "Decimais para reais", "Decimais: de 0 a 4952"},
    };
    for (const Case& c : cases) {
        const auto run = runProgram("asym-approx", std::string(c.keys) + esc);
        const std::string& out = run.output;
        EXPECT_EQ(run.exitStatus, 0) << c.keys << out;
        EXPECT_EQ(count(out, std::string("* ") + c.reason + " *"), 1u) << c.keys << out;
        EXPECT_EQ(count(out, c.prompt), 2u) << c.keys << out;
        EXPECT_NE(out.find("* Otimizaçäo completa *"), std::string::npos) << c.keys;
    }
}

TEST(AsymProgram, BannerLinesFitTheScreen) {
    const auto run = runProgram("asym-approx", esc);
    const std::string& out = run.output;
    for (size_t start = 0; start < out.size();) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_LE(utf8::length(line), 80) << line;
        start = end + 1;
    }
}

TEST(AsymProgram, YRootsLeaveTheRegistersAsTheyWere) {
    const auto run = runProgram("asym-approx", optimizeWithDefaults() + "L\r\rYL\r\r" + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    const size_t rootsAt = out.find("Yr(w), freqüências dos");
    ASSERT_NE(rootsAt, std::string::npos);
    const std::string before = between(out, "Numerador de", "#", 0);
    const std::string after = between(out, "Numerador de", "#", rootsAt);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(before, after);
    // Yr(w) of degree 3 with a transmission zero at infinity has two roots.
    EXPECT_NE(between(out, "Yr(w), freqüências dos", "#").find("w( 2)"), std::string::npos) << out;
}

// The reader keeps the degree typed. Y(w) = w² − 4 typed as degree 3 (a[3] = 0)
// gives Yr(w) = −4w³ + w (a[0] = 0) and α·X(w) = x² − 1 typed as degree 3: the X
// and Y commands find the roots of the polynomials' true degrees instead of
// dividing by the zero leading coefficient (which ended the program).
TEST(AsymProgram, RootsOfPolynomialsTypedWithZeroLeadingCoefficients) {
    const auto run = runProgram("asym-approx", std::string("P\r3\r-4\r0\r1\r0\r1\r\r3\r-1\r0\r1\r0\r1\rXY") + esc);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string xRoots = between(run.output, "Raízes do polinômio X(w), freqüências", "#");
    EXPECT_NE(xRoots.find("- w( 1)=" + listed(-1) + listed(0) + "j"), std::string::npos) << xRoots;
    EXPECT_NE(xRoots.find("- w( 2)=" + listed(1) + listed(0) + "j"), std::string::npos) << xRoots;
    EXPECT_EQ(xRoots.find("- w( 3)="), std::string::npos) << xRoots;
    const std::string yRoots = between(run.output, "Raízes do polinômio Yr(w), freqüências", "#");
    EXPECT_NE(yRoots.find("- w( 1)=" + listed(-0.5L) + listed(0) + "j"), std::string::npos) << yRoots;
    EXPECT_NE(yRoots.find("- w( 3)=" + listed(0) + listed(0) + "j"), std::string::npos) << yRoots;
}

TEST(AsymProgram, KeysWithoutCommandAndKBeforeOptimization) {
    const auto run = runProgram("asym-approx", std::string("qK\r") + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // Q has no command here: one more "#" line. K without ε is refused.
    EXPECT_NE(run.output.find("ε ainda näo calculado"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Polinômio P(s)"), std::string::npos);
}

TEST(AsymProgram, APlotLimitOfZeroIsAskedAgain) {
    // T: seven values kept, the x limit 0 refused and then kept at 4, the rest kept.
    const auto run = runProgram("asym-approx", std::string("T\r\r\r\r\r\r\r0\r\r\r\r\r") + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(count(run.output, "Limites iniciais x no gráfico"), 2u) << run.output;
    EXPECT_NE(run.output.find("* O limite do gráfico deve ser diferente de 0 *"), std::string::npos);
    EXPECT_NE(run.output.find("Decimais para reais"), std::string::npos);
}

TEST(AsymProgram, AnArrowKeyIsNoCommand) {
    // Left is 0 then 75 = 'K': the scan code must not run K.
    const auto run = runProgram("asym-approx", std::string("\x1b[D") + esc);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.output.find("ε ainda"), std::string::npos) << run.output;
}

TEST(AsymProgram, PWithAMissingFileLeavesTheFunctionAsItWas) {
    // After O: a missing Y(w) file, then a typed Y(w) and a missing α.X(w) file.
    // Neither may rebuild Y from what X held, nor say "gerado".
    ScratchDir dir;
    const std::string keys = optimizeWithDefaults() + "Lx1\ry1\r" + "Pmissing\r" + "Lx2\ry2\r" +
                             "P\r2\r1\r0\r1\r2\rmissing\r" + "Lx3\ry3\r" + esc;
    const auto run = runProgram("asym-approx", keys, {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(count(run.output, "* Arquivo inexistente *"), 2u) << run.output;
    EXPECT_EQ(run.output.find("gerado"), std::string::npos);
    const std::string x1 = readFile(dir.file("x1")), y1 = readFile(dir.file("y1"));
    ASSERT_FALSE(x1.empty());
    EXPECT_EQ(readFile(dir.file("x2")), x1);
    EXPECT_EQ(readFile(dir.file("y2")), y1);
    EXPECT_EQ(readFile(dir.file("x3")), x1);
    EXPECT_EQ(readFile(dir.file("y3")), y1);
}

TEST(AsymProgram, APolynomialFileThatCannotBeReadLeavesTheFunctionAsItWas) {
    // P's first file (Y) refused, and its second (α.X) after a good first one.
    ScratchDir dir;
    testing_support::writeFile(dir.file("good.pol"), "2\n1\n0\n1\n");
    testing_support::writeFile(dir.file("comma.pol"), "2\n1\n0,5\n1\n");
    testing_support::writeFile(dir.file("wide.pol"), "70000\n1\n");
    const std::string keys = optimizeWithDefaults() + "Lx1\ry1\r" + "Pcomma.pol\r" + "Pgood.pol\rwide.pol\r" +
                             "Lx2\ry2\r" + esc;
    const auto run = runProgram("asym-approx", keys, {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* Arquivo comma.pol, linha 3: número impróprio\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("* Arquivo wide.pol, linha 1: grau 70000 fora de 0..40\n"), std::string::npos);
    EXPECT_EQ(run.output.find("gerado"), std::string::npos);
    EXPECT_EQ(readFile(dir.file("x2")), readFile(dir.file("x1")));
    EXPECT_EQ(readFile(dir.file("y2")), readFile(dir.file("y1")));
}

/// The lines of a polynomial file up to its constant (the mark after it left out).
std::string coefficientLines(const std::string& file) {
    size_t end = 0;
    const int lines = std::stoi(file) + 3;  // degree, a[0..degree], cte
    for (int i = 0; i < lines && end != std::string::npos; ++i) end = file.find('\n', end) + 1;
    return file.substr(0, end);
}

// L then P gives back the same K(jw): the denominator L saves is Yr(w), marked
// so, and P takes it as it stands; an unmarked file (tabelor's Y(w), an older
// one) is Y(w) and reversed as before.
TEST(AsymProgram, ADesignSavedByLReadsBackByPAsTheSameFunction) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("y.pol"), "2\n1\n0\n3\n1\n");
    testing_support::writeFile(dir.file("x.pol"), "2\n0\n0\n1\n7\n");
    const std::string keys = optimizeWithDefaults() + "Lnum.pol\rden.pol\r" + "Pden.pol\rnum.pol\r" +
                             "Lnum2.pol\rden2.pol\r" + "Py.pol\rx.pol\r" + "L\rydr.pol\r" + esc;
    const auto run = runProgram("asym-approx", keys, {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string den = readFile(dir.file("den.pol"));
    EXPECT_NE(den.find("\ndenominador Yr(w)\n"), std::string::npos) << den;
    EXPECT_EQ(readFile(dir.file("num.pol")).find("denominador"), std::string::npos);
    EXPECT_EQ(readFile(dir.file("num2.pol")), readFile(dir.file("num.pol")));
    EXPECT_EQ(readFile(dir.file("den2.pol")), den);
    const std::string reversed = readFile(dir.file("ydr.pol"));
    EXPECT_EQ(coefficientLines(reversed), "2\n" + listed(3) + "\n" + listed(0) + "\n" + listed(1) + "\n" + listed(1) + "\n");
}

// sym-approx's L saves α.Q(w) and the marked Qr(w): read by asym-approx's P they
// are the same K(jw) = α·Q(w)/Qr(w), in asym-approx's registers.
TEST(AsymProgram, ReadsTheDesignSymApproxSaved) {
    ScratchDir dir;
    const auto sym = runProgram("sym-approx", "o\n\n\n\n\nLq.pol\rqr.pol\r" + std::string(esc), {{}, {}, dir.path(), 60});
    ASSERT_EQ(sym.exitStatus, 0) << sym.output;
    const auto asym = runProgram("asym-approx", "Pqr.pol\rq.pol\rLx.pol\ryr.pol\r" + std::string(esc), {{}, {}, dir.path(), 60});
    ASSERT_EQ(asym.exitStatus, 0) << asym.output;
    EXPECT_EQ(readFile(dir.file("x.pol")), readFile(dir.file("q.pol")));
    EXPECT_EQ(coefficientLines(readFile(dir.file("yr.pol"))), coefficientLines(readFile(dir.file("qr.pol"))));
}

// The numerator's prompt refuses a denominator file, at its mark's line.
TEST(AsymProgram, ADenominatorIsNoNumerator) {
    ScratchDir dir;
    const std::string keys = optimizeWithDefaults() + "Lnum.pol\rden.pol\r" + "Pden.pol\rden.pol\r" + esc;
    const auto run = runProgram("asym-approx", keys, {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* Arquivo den.pol, linha 6: um denominador, näo um numerador\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("gerado"), std::string::npos);
}

TEST(AsymProgram, AFailedSaveOfKIsToldAndTheNameAskedAgain) {
    ScratchDir dir;
    const std::string keys = optimizeWithDefaults() + "K" + dir.path() + "\rp.pol\rf.pol\r" + esc;
    const auto run = runProgram("asym-approx", keys, {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* Erro ao gravar " + dir.path() + ": é uma pasta\n"), std::string::npos) << run.output;
    EXPECT_FALSE(readFile(dir.file("p.pol")).empty());
    EXPECT_FALSE(readFile(dir.file("f.pol")).empty());
}

}  // namespace
