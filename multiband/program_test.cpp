// End-to-end: multiband-approx driven by piped keys, as a user drives it.

#include "testing/pty_harness.h"
#include "testing/run_program.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::runProgram;

const std::string enter = "\n";
const std::string esc = "\x1b";
const std::string ctrlQ = "\x11";

/// The answers of the O dialog for the start specification, prompt by prompt;
/// a test replaces some of them. The last three are the two offers to save the
/// first approximation and "Iniciar otimizacao".
enum Prompt {
    amin, amax, originZeros, originTransmissionZeros, bandCount,
    band1Edge, band1Pass, band1Zeros, band1Value1,
    band2Edge, band2Pass, band2Zeros, band2Value2, band2Value3, band2Value4,
    band3Pass, band3Zeros, band3Value2, band3Value3,
    saveX, saveY, startOptimization, promptCount
};

std::string oDialog(const std::map<Prompt, std::string>& answers = {}) {
    std::string keys = "O";
    for (int p = 0; p < promptCount; ++p) {
        auto it = answers.find(static_cast<Prompt>(p));
        keys += it == answers.end() ? enter : it->second;
    }
    return keys;
}

/// The default specification optimized with Esc at the first step's key, so
/// that the remaining steps run without display.
const std::string defaultOptimization = oDialog() + esc;

/// The T dialog: 14 answers, Enter for those not given.
std::string tDialog(const std::map<int, std::string>& answers) {
    std::string keys = "T";
    for (int p = 0; p < 14; ++p) {
        auto it = answers.find(p);
        keys += it == answers.end() ? enter : it->second;
    }
    return keys;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

/// The text from the first `from` after position `start` up to the next `to`.
std::string between(const std::string& text, const std::string& from, const std::string& to, size_t start = 0) {
    const auto a = text.find(from, start);
    if (a == std::string::npos) return {};
    const auto b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

/// The coefficients of a listing "- a( i): value" up to its "- Cte:" line.
std::vector<long double> coefficients(const std::string& listing) {
    std::vector<long double> values;
    for (auto pos = listing.find("- a("); pos != std::string::npos; pos = listing.find("- a(", pos + 1)) {
        values.push_back(std::stold(listing.substr(listing.find("):", pos) + 2)));
    }
    return values;
}

// Amax is refused where it is typed when it is not below Amin, and asked again.
TEST(MultibandProgram, AnAmaxNotBelowAminIsRefusedAndAskedAgain) {
    const auto run = runProgram("multiband-approx", oDialog({{amin, "0.45\n"}, {amax, "\n0.1\n"}}) + esc + ctrlQ);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* A atenuaçäo mínima (Amin) deve ser maior que a máxima (Amax)\n"
                              "Atenuaçäo máxima nas bandas passantes: 1 → 0.1"),
              std::string::npos)
        << run.output;
}

TEST(MultibandProgram, BannerMenuAndCommandsBeforeAnyOptimization) {
    const auto run = runProgram("multiband-approx", std::string("GKLgklZ") + enter + ctrlQ);
    EXPECT_EQ(run.exitStatus, 0);
    const std::string& out = run.output;
    EXPECT_NE(out.find("Velmora"), std::string::npos);
    EXPECT_NE(out.find("1.1 de 24/07/2003 - Precisäo extendida"), std::string::npos);
    EXPECT_NE(out.find("Polinômios de grau até 40; Até 10 bandas"), std::string::npos);
    EXPECT_NE(out.find("- Otimizaçäo para K(jw)=X(w)/Y(w)"), std::string::npos);
    EXPECT_EQ(count(out, "Näo há nada a plotar"), 2);
    EXPECT_EQ(count(out, "Näo há dados para gerar K."), 2);
    EXPECT_EQ(count(out, "Näo há K calculado."), 2);
    // The menu at start and after Enter; a "#" after it and after each of the 8 keys.
    EXPECT_EQ(count(out, "- ^Q: Fim"), 2);
    EXPECT_EQ(count(out, "#"), 9);
}

TEST(MultibandProgram, DefaultBandpassConvergesAndListsStableResults) {
    const auto run = runProgram("multiband-approx", defaultOptimization + "L" + enter + enter + enter + "K" + enter +
                                                        enter + "K" + enter + enter + ctrlQ);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;

    // The first approximation: X = Π (w² − w_j²) with w_j = 0.2 + (j − 0.5)·0.8/3,
    // Y = w·Π (w² − v_j²) with v_j = 1 + (j − 0.5)·1.5.
    const auto x = coefficients(between(out, "[F](jw):", "Cte:"));
    const auto y = coefficients(between(out, "[P](jw):", "Cte:"));
    ASSERT_EQ(x.size(), 7u);
    ASSERT_EQ(y.size(), 6u);
    long double s1 = 0, s2 = 0, s3 = 1;
    for (int j = 1; j <= 3; ++j) {
        const long double w2 = std::pow(0.2L + (j - 0.5L) * 0.8L / 3, 2);
        s1 += w2;
        s3 *= w2;
    }
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j) s2 += std::pow(0.2L + (i - 0.5L) * 0.8L / 3, 2) * std::pow(0.2L + (j - 0.5L) * 0.8L / 3, 2);
    const std::vector<long double> expectedX = {-s3, 0, s2, 0, -s1, 0, 1};
    for (size_t i = 0; i < x.size(); ++i) EXPECT_REAL_NEAR(x[i], expectedX[i], 1e-17L) << "a" << i;
    const long double v1 = 1.75L * 1.75L, v2 = 3.25L * 3.25L;
    const std::vector<long double> expectedY = {0, v1 * v2, 0, -(v1 + v2), 0, 1};
    for (size_t i = 0; i < y.size(); ++i) EXPECT_REAL_NEAR(y[i], expectedY[i], 1e-15L) << "a" << i;
    EXPECT_NE(out.find("Existem 1 zeros de transmissao no infinito."), std::string::npos);

    EXPECT_NE(out.find("* Otimizaçäo completa"), std::string::npos);
    EXPECT_EQ(out.find("Interrompido"), std::string::npos);

    // L: the passband under the numerator, both stopbands (band 1 as the constant 1) under the denominator.
    const std::string factors = between(out, "Fatores do numerador de K(jw)/e:", "#");
    const auto numerator = factors.find("Banda 2:");
    const auto denominator = factors.find("Fatores do denominador de K(jw)/e:");
    ASSERT_NE(numerator, std::string::npos);
    ASSERT_NE(denominator, std::string::npos);
    EXPECT_LT(numerator, denominator);
    EXPECT_GT(factors.find("Banda 1:"), denominator);
    EXPECT_GT(factors.find("Banda 3:"), factors.find("Banda 1:"));
    EXPECT_EQ(coefficients(between(factors, "Banda 1:", "Cte:")), std::vector<long double>{1});
    EXPECT_EQ(coefficients(between(factors, "Banda 2:", "Cte:")).size(), 7u);
    EXPECT_NE(factors.find("Zeros de atenuaçäo na origem: 0"), std::string::npos);
    EXPECT_NE(factors.find("Zeros de transmissäo na origem: 1"), std::string::npos);

    // K twice gives the same F(s) and P(s).
    const auto firstK = out.find("Polinômio P(s):");
    ASSERT_NE(firstK, std::string::npos);
    const std::string k1 = between(out, "Polinômio P(s):", "#", firstK);
    const std::string k2 = between(out, "Polinômio P(s):", "#", firstK + 1);
    EXPECT_FALSE(k2.empty());
    EXPECT_EQ(k1, k2);
    // F(s) is monic with constant 1; P(s) has degree 5.
    const std::string f = between(k1, "Polinômio F(s):", "Salvar");
    EXPECT_EQ(coefficients(f).size(), 7u);
    EXPECT_EQ(coefficients(f).back(), 1);
    EXPECT_EQ(coefficients(between(k1, "Polinômio P(s):", "Cte:")).size(), 6u);
}

TEST(MultibandProgram, PlotShowsTheSameCurveAfterK) {
    testing_support::ScratchDir pngs;
    testing_support::RunOptions options;
    options.env = {{"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", pngs.path()}};
    const auto run = runProgram("multiband-approx",
                                defaultOptimization + "G" + esc + "K" + enter + enter + "G" + enter + ctrlQ, options);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(pngs.path())) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 2u);
    ASSERT_EQ(files.size() % 2, 0u) << "each plot shows the same number of pictures";
    EXPECT_EQ(testing_support::readFile(files[files.size() / 2 - 1]), testing_support::readFile(files.back()));
}

TEST(MultibandProgram, EscAtTheStepKeyTurnsTheStepDisplayOff) {
    const auto run = runProgram("multiband-approx", defaultOptimization + tDialog({}) + ctrlQ);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(count(run.output, "Toque uma tecla para prosseguir, ou ESC para completar"), 1);
    EXPECT_NE(run.output.find("Ver passos da otimizaçäo (esc interrompe)? (N) N"), std::string::npos);
}

// The plot limits are asked as a group; a view with an empty range is refused
// and the four limits are asked again.
TEST(MultibandProgram, ParametersDialogRefusesAnEmptyPlotRange) {
    std::string keys = "T";
    for (int i = 0; i < 9; ++i) keys += enter;
    keys += "1E-2\n" + enter + enter;  // w max = w min
    keys += enter + "4\n" + enter + enter + enter + enter;
    const auto run = runProgram("multiband-approx", keys + ctrlQ);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(count(run.output, "* Limites do gráfico inutilizáveis"), 1);
    EXPECT_NE(run.output.find("Limite final   x no gráfico: 1E-2 → 4"), std::string::npos) << run.output;
}

// A parameter the arithmetic cannot carry is refused where it is typed, with
// the reason, and asked again; the default design then still converges (a root
// tolerance of 0 would loop for ever on "Problemas de convergência.").
TEST(MultibandProgram, ParametersDialogRefusesWhatTheArithmeticCannotCarry) {
    struct Case {
        int prompt;  // position in the T dialog
        std::string typed;
        const char* label;
        const char* reason;
    };
    const Case cases[] = {
        {1, "0\n1e-11\n", "Tol. p/raizes", "* Tolerância deve ser positiva"},
        {1, "-1e-11\n1e-11\n", "Tol. p/raizes", "* Tolerância deve ser positiva"},
        {2, "1e100\n1.1\n", "Aprox. inicial real", "* Aproximaçäo inicial: máximo 1E+60 em módulo"},
        {4, "2\n1e-11\n", "Tol. p/normalizaçäo", "* Tolerância relativa deve ficar entre 0 e 1"},
        {5, "0\n1e-11\n", "Tol. p/otimizaçäo", "* Tolerância deve ser positiva"},
        {6, "0\n1e-11\n", "Tol. p/pivot", "* Tolerância deve ser positiva"},
        {13, "-3\n18\n", "Decimais para reais", "* Decimais: de 0 a 4952"},
    };
    for (const Case& c : cases) {
        const auto run = runProgram("multiband-approx", tDialog({{c.prompt, c.typed}}) + defaultOptimization + ctrlQ);
        EXPECT_EQ(run.exitStatus, 0) << c.label << run.output.substr(0, 4000);
        EXPECT_EQ(count(run.output, c.reason), 1) << c.label;
        EXPECT_EQ(count(run.output, std::string(c.label) + ":"), 2) << c.label;
        EXPECT_EQ(count(run.output, "Problemas de convergência"), 0) << c.label;
        EXPECT_NE(run.output.find("* Otimizaçäo completa"), std::string::npos) << c.label;
    }
}

// With 3 iterations a band, band 2 is stepped three times before band 3 (the
// first pass cannot settle); then the plot, left with Enter, and Esc at band 3.
TEST(MultibandProgram, IterationsPerBandStepsEachBandUpToThatCount) {
    testing_support::ScratchDir pngs;
    testing_support::RunOptions options;
    options.env = {{"FILTER_GRAPHICS", "png"}, {"FILTER_PNG_DIR", pngs.path()}};
    const std::string keys = tDialog({{7, "3" + enter}}) + oDialog() + " " + " " + " " + enter + esc + ctrlQ;
    const auto run = runProgram("multiband-approx", keys, options);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    const auto band3 = out.find("Banda 3: Extremos (1 lado) de polinômio de grau");
    ASSERT_NE(band3, std::string::npos);
    EXPECT_EQ(count(out.substr(0, band3), "Banda 2: Extremos (1 lado) de polinômio de grau 10"), 3);
    EXPECT_EQ(count(out, "Banda 3: Extremos"), 1);
    EXPECT_NE(out.find("Extremos encontrados na banda 2:"), std::string::npos);
    // The reduced extremum polynomial of the first step has a negative root w².
    EXPECT_NE(out.find("Extremo 1 imaginario (ignorado)"), std::string::npos);
    EXPECT_NE(out.find("* Otimizaçäo completa"), std::string::npos);
}

// "Tol. p/pivot" 1E30 makes every system singular: the product form takes over
// and completes; K generates the result, and L lists each band's factor
// followed by the roots ±w_j it holds, which are the roots of that factor.
TEST(MultibandProgram, SingularSystemHandsOverToTheProductForm) {
    const std::string keys = tDialog({{0, "N"}, {6, "1E30" + enter}, {12, "30" + enter}, {13, "20" + enter}}) +
                             oDialog() + "K" + enter + enter + "L" + enter + enter + enter + ctrlQ;
    const auto run = runProgram("multiband-approx", keys);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    const auto singular = out.find("* Sistema de equaçöes singular *");
    ASSERT_NE(singular, std::string::npos) << out;
    const auto productForm = out.find("* Continuando pela forma fatorada", singular);
    ASSERT_NE(productForm, std::string::npos);
    EXPECT_NE(out.find("* Otimizaçäo completa", productForm), std::string::npos);
    EXPECT_EQ(out.find("Interrompido"), std::string::npos);
    EXPECT_NE(out.find("Polinômio F(s):", productForm), std::string::npos);
    // Band 2's factor Π (w² − w_j²) vanishes at each listed root (3 zeros, 6 roots).
    const std::string band2 = between(out, "Banda 2:", "Fatores do denominador", out.find("Fatores do numerador"));
    const auto factor = coefficients(band2);
    ASSERT_EQ(factor.size(), 7u);
    std::vector<long double> roots;
    for (auto pos = band2.find("- w("); pos != std::string::npos; pos = band2.find("- w(", pos + 1))
        roots.push_back(std::stold(band2.substr(band2.find(")=", pos) + 2)));
    ASSERT_EQ(roots.size(), 6u) << band2;
    for (long double w : roots) {
        long double value = 0, size = 0;
        for (size_t i = factor.size(); i-- > 0;) {
            value = value * w + factor[i];
            size = size * std::fabs(w) + std::fabs(factor[i]);
        }
        EXPECT_LT(std::fabs(value), 1e-17L * size) << "w = " << double(w);
    }
    EXPECT_EQ(roots[0], -roots[5]);
}

// The first extremum of a later band is tied to the last of the band before:
// α² typed in full at band 1's edge gives exactly 1 at band 2's lower edge, and
// band 2's last value −1 gives −α² at band 3's.
TEST(MultibandProgram, FirstExtremumOfALaterBandIsTiedToThePreviousBand) {
    const auto run = runProgram("multiband-approx",
                                oDialog({{band1Value1, "196.512846456719767974\n"}, {startOptimization, "N"}}) + ctrlQ);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.output.find("Extremo 1 (limite inferior): 1\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Extremo 1 (limite inferior): -1.9651284645672E+2\n"), std::string::npos);
}

// Input the optimization cannot work with is refused where it is typed and asked again.
TEST(MultibandProgram, DialogRefusesUnusableInput) {
    struct Case {
        Prompt prompt;
        std::string typed;
        std::string refusal;
    };
    const Case cases[] = {
        {amin, "0\n40\n", "* A atenuaçäo deve ser maior que 0"},
        {amax, "-1\n1\n", "* A atenuaçäo deve ser maior que 0"},
        {amax, "1E-30\n1\n", "* Atenuaçäo pequena demais"},
        {amin, "1E6\n40\n", "* A atenuaçäo deve ser no máximo 49000 dB"},
        {originZeros, "-1\n0\n", "* O número de zeros näo pode ser negativo"},
        {originTransmissionZeros, "41\n1\n", "* O número de zeros deve ser no máximo 40"},
        {bandCount, "1\n11\n3\n", "* O número de bandas deve ser de 2 a 10"},
        {band2Edge, "0.2\n1\n", "* O limite superior deve ser maior que 2E-1"},
        {band1Edge, "0\n0.2\n", "* O limite superior deve ser maior que 0"},
        {band2Zeros, "-1\n20\n3\n", "* O número de zeros deve ser no máximo 19"},
        {band1Value1, "0\n196.51284645671976\n", "* O valor no limite superior näo pode ser 0"},
        {band3Value2, "0\n1\n", "* Os extremos de uma banda de rejeiçäo näo podem ser 0"},
        {band3Zeros, "19\n2\n", "* Grau de X(w) + grau de Y(w) - 1 passaria de 40"},
        // the 80th power of a band edge must stay a real; band 2's edge is multiplied by 4 for band 3
        {band1Edge, "1e61\n0.2\n", "* Limite de freqüência: máximo 1E+60"},
        {band1Edge, "1e-61\n0.2\n", "* Limite de freqüência: mínimo 1E-60"},
        {band2Edge, "1e60\n1\n", "* Limite de freqüência: máximo 2.5E+59"},
        // a passband value is K(jw)/ε, a stopband one ε·α²/K(jw): |K| within 49000 dB
        {band2Value2, "1e2451\n-1\n", "* Valor do extremo: máximo 1E+2450 em módulo"},
        {band3Value2, "1e-2449\n1\n", "* Atenuaçäo no extremo passaria de 49000 dB"},
        // the upper value v of band 2 makes band 3's first α²/v, a target too (1E-4950 made it infinite)
        {band2Value4, "1E-4950\n1\n", "* Valor no limite superior: mínimo 1.9651284645672E-2448 em módulo"},
    };
    for (const auto& c : cases) {
        auto answers = std::map<Prompt, std::string>{{c.prompt, c.typed}, {startOptimization, "N"}};
        const auto run = runProgram("multiband-approx", oDialog(answers) + ctrlQ);
        EXPECT_EQ(run.exitStatus, 0) << "prompt " << c.prompt << "\n" << run.output;
        EXPECT_NE(run.output.find(c.refusal), std::string::npos) << "prompt " << c.prompt << "\n" << run.output;
        EXPECT_NE(run.output.find("Existem 1 zeros de transmissao no infinito."), std::string::npos)
            << "the dialog goes on to the default specification";
    }
    // Both refusals of the band count, then the dialog continues.
    const auto run = runProgram("multiband-approx", oDialog({{bandCount, "1\n11\n3\n"}, {startOptimization, "N"}}) + ctrlQ);
    EXPECT_EQ(count(run.output, "* O número de bandas deve ser de 2 a 10"), 2);
}

// The degrees of X and Y tell the zeros at infinity; a last band of the wrong
// kind makes No the default answer to "Iniciar otimizacao".
TEST(MultibandProgram, ZerosAtInfinityAndTheDefaultToStart) {
    struct Case {
        std::string keys;
        std::vector<std::string> lines;
    };
    // Two bands: a stopband to 0.2 without zeros, then band 2 with the zeros and values typed.
    const std::string twoBands = "O" + enter + enter + enter;
    const Case cases[] = {
        // Band 2 a passband with 1 zero: deg X = 2 > deg Y = 1 (w).
        {twoBands + enter + "2\n" + enter + enter + enter + enter + enter + "1\n" + enter + enter + enter + enter,
         {"Existem 1 zeros de transmissao no infinito.", "* Esta faltando uma banda de rejeicao ao final.",
          "Iniciar otimizacao? (N) N"}},
        // No zero at the origin, band 1 a stopband with 1 zero, band 2 a passband with 1 zero: equal degrees.
        {twoBands + "0\n" + "2\n" + enter + enter + "1\n" + enter + "196\n" + enter + "1\n" + enter + enter + enter + "N",
         {"Näo há zeros de transmissäo ou atenuaçäo no infinito.",
          "* O programa näo resolve este caso, presentemente.", "Iniciar otimizacao? (S) N"}},
        // Band 1 a passband without zeros, band 2 a stopband with 1 zero: deg Y = 2 + 1 > deg X = 0.
        {twoBands + enter + "2\n" + enter + "S" + enter + enter + "N" + "1\n" + enter + enter + enter + enter,
         {"Existem 3 zeros de atenuaçäo no infinito.", "* Esta faltando uma banda passante ao final.",
          "Iniciar otimizacao? (N) N"}},
    };
    for (const auto& c : cases) {
        const auto run = runProgram("multiband-approx", c.keys + ctrlQ);
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        for (const auto& line : c.lines) EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
}

}  // namespace

namespace {

// At a terminal a key typed ahead is waiting during the passes: they stop after
// the band steps of the pass ("[*] Interrompido"), and the key is then read as
// the next command (K, refused since no optimization has ended).
TEST(MultibandProgram, AFailedSaveIsToldAndTheNameAskedAgain) {
    testing_support::ScratchDir dir;
    // K lists P(s) and F(s): P first into a folder that does not exist, then into p.pol.
    const std::string keys = defaultOptimization + "K" + "missing/p.pol" + enter + "p.pol" + enter + "f.pol" + enter + ctrlQ;
    const auto run = runProgram("multiband-approx", keys, {{}, {}, dir.path(), 60});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("* Erro ao gravar missing/p.pol: pasta inexistente\nSalvar? (Cr ou nome) p.pol\n"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.file("p.pol")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("f.pol")));
}

TEST(MultibandProgramAtATerminal, AKeyWaitingStopsTheOptimizationAndIsTheNextCommand) {
    const std::string cr = "\r";
    std::string keys = "T" + std::string("N");
    for (int i = 0; i < 13; ++i) keys += cr;
    keys += "O";
    for (int i = 0; i < promptCount; ++i) keys += cr;
    keys += "K\x11";
    const auto run = testing_support::runInPty("multiband-approx", keys);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_TRUE(run.modesRestored);
    const auto interrupted = run.screen.find("Interrompido");
    ASSERT_NE(interrupted, std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_NE(run.screen.find("Näo há dados para gerar K.", interrupted), std::string::npos);
}

}  // namespace

namespace {

// At a terminal the refusal comes on a line of its own after the field, and the
// same question is asked again below it (the root tolerance of 0 that made O
// loop for ever).
TEST(MultibandProgramAtATerminal, ARefusedToleranceIsAskedAgainBelowItsReason) {
    std::string keys = "T\r0\r1e-11\r";
    for (int i = 0; i < 12; ++i) keys += "\r";
    keys += "\x11";
    const auto run = testing_support::runInPty("multiband-approx", keys);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_TRUE(run.modesRestored);
    const auto reason = run.screen.find("Tolerância deve ser positiva");
    ASSERT_NE(reason, std::string::npos) << run.screen;
    EXPECT_NE(run.screen.rfind("Tol. p/raizes", reason), std::string::npos);
    EXPECT_NE(run.screen.find("Tol. p/raizes", reason), std::string::npos) << "asked again after the reason";
    EXPECT_NE(run.screen.find("Decimais para reais", reason), std::string::npos) << "the dialog goes on";
}

// The step display at a terminal: the first band step waits for a key, shows
// the plot (left with Enter), and Esc at the next step's key turns it off; the
// Ctrl-Q typed ahead then stops the passes and ends the program from the menu.
TEST(MultibandProgramAtATerminal, StepDisplayWithThePlot) {
    std::string keys = "O";
    for (int i = 0; i < promptCount; ++i) keys += "\r";
    keys += " \r\x1b";
    keys += "\x11";
    const auto run = testing_support::runInPty("multiband-approx", keys);
    EXPECT_EQ(run.exitStatus, 0) << run.screen;
    EXPECT_TRUE(run.modesRestored);
    EXPECT_EQ(count(run.screen, "Toque uma tecla para prosseguir, ou ESC para completar"), 2);
    EXPECT_NE(run.screen.find("Interrompido"), std::string::npos);
}

}  // namespace

namespace {

/// The O dialog of the start bandpass with m passband zeros and s zeros above:
/// ±1 targets, alternating from the 1 tied to band 1's α².
std::string bandpassDialog(int m, int s) {
    std::string keys = "O" + std::string(5, '\n') + std::string(4, '\n');  // attenuations, origin, bands; band 1
    keys += enter + enter + std::to_string(m) + enter;                       // band 2: edge 1, a passband
    int sign = 1;
    for (int k = 2; k <= m + 1; ++k) keys += std::to_string(sign = -sign) + enter;
    keys += enter + std::to_string(s) + enter;  // band 3: a stopband; it starts with the sign band 2 ends with
    for (int k = 2; k <= s + 1; ++k) keys += std::to_string(sign = -sign) + enter;
    return keys + enter + enter + enter;  // no files, start
}

/// A band of the L listing: its constant and its positive roots.
struct ListedBand {
    long double cte = 1;
    std::vector<long double> roots;
};

ListedBand listedBand(const std::string& out, int band) {
    ListedBand b;
    const auto start = out.find("Banda " + std::to_string(band) + ":", out.rfind("Fatores do numerador"));
    const auto end = out.find("Banda ", start + 1) == std::string::npos ? out.find("Zeros de", start)
                                                                        : std::min(out.find("Banda ", start + 1), out.find("Zeros de", start));
    const std::string text = out.substr(start, end - start);
    b.cte = std::stold(text.substr(text.find("Cte:") + 4));
    for (auto pos = text.find("- w("); pos != std::string::npos; pos = text.find("- w(", pos + 1)) {
        const long double w = std::stold(text.substr(text.find(")=", pos) + 2));
        if (w > 0) b.roots.push_back(w);
    }
    return b;
}

/// d/dw log|X/Y| for X = Π (w² − p²), Y = w·Π (w² − q²), and the size of its terms.
std::pair<long double, long double> slope(const ListedBand& x, const ListedBand& y, long double w) {
    long double g = -1 / w, size = 1 / w;
    for (long double p : x.roots) g += 2 * w / (w * w - p * p), size += std::fabs(2 * w / (w * w - p * p));
    for (long double q : y.roots) g -= 2 * w / (w * w - q * q), size += std::fabs(2 * w / (w * w - q * q));
    return {g, size};
}

/// The stationary points of X/Y in (lo, hi) from the listed roots alone: sign
/// changes of the slope on a fine grid, bisected; a change across a root is a
/// pole of the slope, not an extremum.
std::vector<long double> extremaBetween(const ListedBand& x, const ListedBand& y, long double lo, long double hi) {
    std::vector<long double> found;
    constexpr int points = 20000;
    auto at = [&](int i) { return lo + (hi - lo) * (1 - std::cos(3.14159265358979323846L * i / points)) / 2; };
    for (int i = 1; i + 1 < points; ++i) {
        long double a = at(i), b = at(i + 1);
        if ((slope(x, y, a).first < 0) == (slope(x, y, b).first < 0)) continue;
        const bool negativeAtA = slope(x, y, a).first < 0;
        for (int k = 0; k < 200; ++k) {
            const long double m = (a + b) / 2;
            ((slope(x, y, m).first < 0) == negativeAtA ? a : b) = m;
        }
        const auto [g, size] = slope(x, y, (a + b) / 2);
        if (std::fabs(g) < 1e-9L * size) found.push_back((a + b) / 2);
    }
    return found;
}

// The bandpasses that the coefficient form never completes go on in the
// product form and meet every target. The check is the test's own: the
// extrema found again from the roots that L lists (24 decimals), and X/Y from
// them and the listed constants, in long double.
TEST(MultibandProgram, BandpassesWithManyZerosMeetTheirTargets) {
    const long double a2 = std::sqrt(std::pow(10.0L, 4.0L) - 1) / std::sqrt(std::pow(10.0L, 0.1L) - 1);
    for (auto [m, s] : {std::pair{6, 4}, {6, 5}, {8, 4}, {8, 5}, {8, 6}}) {
        const std::string keys = tDialog({{0, "N"}, {12, "40" + enter}, {13, "24" + enter}}) + bandpassDialog(m, s) +
                                 "L" + enter + enter + enter + ctrlQ;
        const auto run = runProgram("multiband-approx", keys);
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const std::string& out = run.output;
        EXPECT_NE(out.find("* Continuando pela forma fatorada"), std::string::npos) << m << "+" << s;
        ASSERT_NE(out.find("* Otimizaçäo completa"), std::string::npos) << m << "+" << s << out.substr(out.size() - 2000);
        const ListedBand pass = listedBand(out, 2), stop = listedBand(out, 3);
        ASSERT_EQ(pass.roots.size(), size_t(m));
        ASSERT_EQ(stop.roots.size(), size_t(s));
        auto ratio = [&](long double w) {
            long double x = pass.cte, y = stop.cte * w;
            for (long double p : pass.roots) x *= w * w - p * p;
            for (long double q : stop.roots) y *= w * w - q * q;
            return x / y;
        };
        // Band 2: 1 at w = 0.2, then ∓1 alternating up to w = 1; band 3 from −α²·sign there.
        std::vector<long double> w2 = extremaBetween(pass, stop, 0.2L, 1);
        ASSERT_EQ(w2.size(), size_t(m - 1)) << m << "+" << s;
        w2.insert(w2.begin(), 0.2L);
        w2.push_back(1);
        long double target = 1;
        for (long double w : w2) {
            EXPECT_REAL_NEAR(ratio(w), target, 1e-12L) << m << "+" << s << " passband w = " << double(w);
            target = -target;
        }
        std::vector<long double> w3 = extremaBetween(pass, stop, 1, 50);
        ASSERT_EQ(w3.size(), size_t(s)) << m << "+" << s;
        for (long double w : w3) {
            EXPECT_REAL_NEAR(a2 / ratio(w), target, 1e-12L) << m << "+" << s << " stopband w = " << double(w);
            target = -target;
        }
    }
}

// A root tolerance the 80-bit iteration cannot reach: ten coarser retries in
// each root finding, then the product form; the session ends as any other.
TEST(MultibandProgram, AnUnreachableRootToleranceEnds) {
    const auto run = runProgram("multiband-approx", tDialog({{0, "N"}, {1, "1E-30" + enter}}) + oDialog() + ctrlQ);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(count(run.output, "Tolerancia reduzida para"), 10);
    EXPECT_NE(run.output.find("* Continuando pela forma fatorada"), std::string::npos);
    EXPECT_NE(run.output.find("* Otimizaçäo completa"), std::string::npos);
}

// Piped, a design whose passes never settle (its first band holds one
// extremum more than its targets, in either form) ends at the step limits with
// "[*] Otimizaçäo näo convergiu"; K refuses the result with the same line and
// L still lists it.
TEST(MultibandProgram, PassesThatNeverSettleEndWithoutAKeyboard) {
    const std::string a2 = "196.51284645671976" + enter;
    std::string keys = "O" + enter + enter + enter + "0" + enter + enter;                // no zeros at the origin, 3 bands
    keys += "0.61" + enter + "S" + "3" + enter + "1\n-1\n1\n-1\n";                        // a passband with 3 zeros
    keys += "0.91" + enter + enter + "5" + enter + "1\n-1\n1\n-1\n" + a2;                 // a stopband with 5
    keys += enter + "0" + enter + enter + enter + enter;                                  // a passband to infinity
    const auto run = runProgram("multiband-approx", tDialog({{0, "N"}}) + keys + "K" + "L" + enter + enter + enter + ctrlQ);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string& out = run.output;
    const auto limit = out.find("* Forma fatorada: sem convergência\n* Otimizaçäo näo convergiu\n");
    ASSERT_NE(limit, std::string::npos) << out.substr(out.size() - 2000);
    EXPECT_NE(out.find("#\n* Otimizaçäo näo convergiu\n", limit + 10), std::string::npos) << "K refuses";
    EXPECT_NE(out.find("Fatores do numerador de K(jw)/e:", limit), std::string::npos);
}

}  // namespace
