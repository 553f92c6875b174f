#include "tabelor/shell/denormalize.h"

#include "common/console/number_text.h"
#include "tabelor/shell/denormalize_netlist.h"
#include "tabelor/shell/engineering_units.h"
#include "tabelor/synthesis/e_series.h"
#include "testing/ngspice.h"
#include "testing/run_program.h"
#include "testing/tabelor_tables.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <sstream>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::ScratchDir;

constexpr Real pi = std::numbers::pi_v<Real>;

TEST(Denormalization, ScalesByFiftyOhmsAndOneKilohertz) {
    DenormalizationSettings s{true, true, 50, 1000};
    EXPECT_EQ(frequencyScale(s), 1000 * 2 * pi);
    TableItem item;
    item.order = 2;
    item.rg = 1;
    item.rl = 2;
    item.ladderC[1] = 1;
    item.ladderL[2] = 1;
    const LadderCircuit circuit = transformedCircuit(prototypeCircuit(item), settingsMapping(s), s.impedanceFactor);
    EXPECT_EQ(circuit.rg, 50);
    EXPECT_EQ(circuit.rl, 100);
    const std::vector<const CircuitElement*> e = circuitElements(circuit);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]->kind, 'C');
    EXPECT_REAL_NEAR(e[0]->value, 1 / (50 * 2 * pi * 1000), 1e-24L);
    EXPECT_EQ(e[1]->kind, 'L');
    EXPECT_REAL_NEAR(e[1]->value, 50 / (2 * pi * 1000), 1e-19L);
}

TEST(Denormalization, FrequencyScaleIsOneWithoutDenormalizingAndRadiansWithoutHertz) {
    // With the first switch off, neither the Hz switch nor the factor of 1000 counts.
    EXPECT_EQ(frequencyScale({false, true, 50, 1000}), 1);
    EXPECT_EQ(frequencyScale({true, false, 50, 1000}), 1000);
}

/// The normalized pi ladder of an item, as the dialog answered N gives it.
DenormalizedCircuit normalized(const TableItem& item) {
    DenormalizedCircuit c;
    c.exact = prototypeCircuit(item);
    c.passbandEdges = {1};
    return c;
}

TEST(ElementFile, ListsTerminationsAndThePresentElementsOnly) {
    ScratchDir dir;
    writeElementFile(dir.file("ladder.txt"), normalized(testing::butterworth3()));
    EXPECT_EQ(readFile(dir.file("ladder.txt")),
              "RG       1.000000000000000000\n"
              "RL       1.000000000000000000\n"
              "C1       1.000000000000000000\n"
              "L2       2.000000000000000000\n"
              "C3       1.000000000000000000\n");
}

TEST(ElementFile, StandardValuesFollowTheExactOnes) {
    ScratchDir dir;
    DenormalizedCircuit c = normalized(testing::butterworth3());
    c.rounded = roundedToESeries(c.exact, 12);
    c.rounded->sections[1].parts[0].elements[0].value = 2.2L;  // as E12 rounds 2.0 anyway
    writeElementFile(dir.file("ladder.txt"), c);
    EXPECT_EQ(readFile(dir.file("ladder.txt")),
              "RG       1.000000000000000000\n"
              "RL       1.000000000000000000\n"
              "C1       1.000000000000000000       1.000000000000000000\n"
              "L2       2.000000000000000000       2.200000000000000000\n"
              "C3       1.000000000000000000       1.000000000000000000\n");
}

TEST(ElementFile, NetlistNamesEndInCirOrSp) {
    for (const char* name : {"a.cir", "A.CIR", "dir/b.sp", "x.Sp"}) EXPECT_TRUE(isNetlistName(name)) << name;
    // The near misses: a suffix without its dot, a longer extension that begins like .sp, and .cir
    // in the middle of the name.
    for (const char* name : {"a.txt", "cir", "a.spice", "a.cir.txt", "asp"}) EXPECT_FALSE(isNetlistName(name)) << name;
}

TEST(SpiceNetlist, PlacesShuntBranchesAndSeriesArmsFromTheGenerator) {
    TableItem item = testing::fifthOrderWithZeros();
    item.ladderL[1] = 0.5L;  // a series L in the first shunt branch, to show its inner node
    const std::string net = spiceNetlist(normalized(item), item.order);
    auto value = [](Real v) { std::string t = formatScientific(v); return t.substr(t.front() == ' '); };
    const std::string expected =
        "* Ladder LC d. t. de ordem 5\n"
        "* passa-baixas, forma pi, R 1 ohm\n"
        "* Amax em 159.15 mHz\n"
        "* V(out) = 1 V (0 dB) na transmissao maxima\n"
        "VG gen 0 DC 0 AC " + value(2) + "\n"
        "RG gen n1 " + value(1) + "\n"
        "L1 n1 m1 " + value(0.5L) + "\n"
        "C1 m1 0 " + value(1.1L) + "\n"
        "L2 n1 n2 " + value(1.2L) + "\n"
        "C2 n1 n2 " + value(0.2L) + "\n"
        "C3 n2 0 " + value(1.8L) + "\n"
        "L4 n2 out " + value(1.1L) + "\n"
        "C4 n2 out " + value(0.6L) + "\n"
        "C5 out 0 " + value(1.0L) + "\n"
        "RL out 0 " + value(1) + "\n"
        ".ac dec 200 " + value(1 / (2 * pi) / 10) + " " + value(1 / (2 * pi) * 10) + "\n"
        ".end\n";
    EXPECT_EQ(net, expected);
}

TEST(SpiceNetlist, AnEvenOrderEndsWithASeriesArmIntoTheLoad) {
    TableItem item;
    item.order = 4;
    item.rg = 2;
    item.rl = 0.5L;
    item.ladderC[1] = 1;
    item.ladderL[2] = 1;
    item.ladderC[3] = 1;
    item.ladderL[4] = 1;
    const std::string net = spiceNetlist(normalized(item), item.order);
    EXPECT_NE(net.find("C1 n1 0 "), std::string::npos);
    EXPECT_NE(net.find("L2 n1 n2 "), std::string::npos);
    EXPECT_NE(net.find("C3 n2 0 "), std::string::npos);
    EXPECT_NE(net.find("L4 n2 out "), std::string::npos);
    EXPECT_NE(net.find("RL out 0 "), std::string::npos);
    // 2·sqrt(Rg/Rl) = 4 V gives 1 V at the load when all the available power arrives
    EXPECT_NE(net.find("VG gen 0 DC 0 AC 4.00000000000000E+0000\n"), std::string::npos) << net;
}

// The tee form of a bandpass: a series arm next to Rg, each pair of a part
// in series through a node of its own, a shunt branch's parts in series to
// ground; with standard values the exact ones as comments.
TEST(SpiceNetlist, TheTeeBandpassWithStandardValues) {
    DenormalizedCircuit c = normalized(testing::butterworth3());
    c.mapping = {FilterResponse::bandpass, 2, 1};
    c.seriesFirst = true;
    c.exact = transformedCircuit(seriesFirstDual(prototypeCircuit(testing::butterworth3())), c.mapping, 1);
    c.passbandEdges = c.mapping.networkFrequencies(1);
    c.eSeries = 12;
    c.rounded = roundedToESeries(c.exact, 12);
    const std::string net = spiceNetlist(c, 3);
    // L1 + C1 in the series arm, C2 // L2 to ground, L3 + C3 into the load
    for (const char* line : {"* L e C da serie E12; os exatos nos comentarios\n", "* L1 exato 1.00000000000000E+0000\n",
                             "L1 n1 m1 1.00000000000000E+0000\n", "C1 m1 n2 ", "C2 n2 0 ", "L2 n2 0 ",
                             "L3 n2 m3 ", "C3 m3 out ", "RL out 0 ", "* passa-faixa, forma T, f0 318.31 mHz"})
        EXPECT_NE(net.find(line), std::string::npos) << line << "\n" << net;
    // C1 = 1/(L·w0²) = 0.25 rounds to 0.27 in E12
    EXPECT_NE(net.find("* C1 exato 2.50000000000000E-0001\nC1 m1 n2 2.70000000000000E-0001\n"), std::string::npos)
        << net;
}

}  // namespace
}  // namespace tabelor

// ---------------------------------------------------------------------------
// Through the program: a Cauer ladder listed, denormalized and saved

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

// The limits in dB that the simulation test measures against; they must agree with the 1 and 40 in
// the specification below.
constexpr Real cauerAmax = 1, cauerAmin = 40;

const std::string cauerSpecification =
    "1 filtros\n"
    " n        Amax/min px/y fx/y\n"
    " 5    1.0000000000    1  1 -1\n"
    "     40.0000000000    1  1 -1\n";

/// Keys of one L command on a one-item table: five polynomials and two root
/// lists not saved, the denormalization answers, the ladder file name, and the
/// lattice listing not saved.
std::string listingKeys(const std::string& denormalizationAnswers, const std::string& fileName) {
    // With an empty fileName the ladder's save prompt gets a bare Enter, which declines it. The
    // seven Enters must match the save prompts before the dialog, or every later key would answer
    // the wrong question.
    return "L" + std::string(7, '\n') + denormalizationAnswers + fileName + "\n" + "\n";
}

/// Denormalize in Hz to a lowpass (1) in the pi form (N), the impedance and
/// frequency answers given, no standard values (0).
std::string lowpassAnswers(const std::string& factors) { return "SS1\nN" + factors + "0\n"; }

class CauerLadderFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new ScratchDir;
        writeFile(dir_->file("cauer.txt"), cauerSpecification);
        // A lowpass in the pi form at 50 Ω and 1 kHz, no standard values; the
        // second listing keeps the answers of the first
        const std::string keys = "Acauer.txt\nC" + listingKeys(lowpassAnswers("50\n1000\n"), "cauer.cir") +
                                 listingKeys(std::string(7, '\n'), "cauer.lad") + "\x1bS";
        run_ = new testing_support::ProgramRun(runProgram("tabelor", keys, RunOptions{{}, {}, dir_->path()}));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete dir_;
    }
    static ScratchDir* dir_;
    static testing_support::ProgramRun* run_;
};

ScratchDir* CauerLadderFiles::dir_ = nullptr;
testing_support::ProgramRun* CauerLadderFiles::run_ = nullptr;

TEST_F(CauerLadderFiles, ElementFileHoldsTheScaledTerminationsAndSevenElements) {
    ASSERT_EQ(run_->exitStatus, 0) << run_->output;
    std::istringstream file(readFile(dir_->file("cauer.lad")));
    std::vector<std::string> names;
    std::vector<Real> values;
    for (std::string name, value; file >> name >> value;) {
        names.push_back(name);
        values.push_back(std::strtold(value.c_str(), nullptr));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"RG", "RL", "C1", "C2", "L2", "C3", "C4", "L4", "C5"}));
    ASSERT_EQ(values.size(), 9u);
    EXPECT_REAL_NEAR(values[0], 50, 1e-12L);  // odd order: rg = rl = 1, times 50 Ω
    EXPECT_REAL_NEAR(values[1], 50, 1e-12L);
    for (Real v : values) EXPECT_GT(v, 0);
    // a capacitance of about 1 F normalized becomes about 1/(50·2π·1000) F
    EXPECT_GT(values[2], 0.1L / (50 * 2 * pi * 1000));
    EXPECT_LT(values[2], 10 / (50 * 2 * pi * 1000));
}

TEST_F(CauerLadderFiles, NetlistCarriesTheSameValues) {
    ASSERT_EQ(run_->exitStatus, 0) << run_->output;
    const std::string net = readFile(dir_->file("cauer.cir"));
    // rfind with position 0 can match only at the start of the text, so the title must be the
    // first line.
    EXPECT_EQ(net.rfind("* Ladder LC d. t. de ordem 5\n", 0), 0u) << net;
    // Each entry stops before the value, so what is checked here is the names, the nodes and the
    // 200 points per decade.
    for (const char* element : {"RG gen n1 ", "C1 n1 0 ", "L2 n1 n2 ", "C2 n1 n2 ", "C3 n2 0 ", "L4 n2 out ",
                                "C4 n2 out ", "C5 out 0 ", "RL out 0 ", ".ac dec 200 ", ".end\n"})
        EXPECT_NE(net.find(element), std::string::npos) << element;
}

TEST_F(CauerLadderFiles, SimulatedNetlistMeetsTheSpecification) {
    if (!testing_support::ngspiceInstalled()) GTEST_SKIP() << "ngspice is not installed";
    ASSERT_EQ(run_->exitStatus, 0) << run_->output;
    const auto response = testing_support::simulatedLoss(dir_->path(), "cauer.cir");
    ASSERT_GT(response.size(), 300u) << readFile(dir_->file("ngspice.log"));
    const Real edge = 1000;  // Hz: the passband edge, 1 rad/s scaled
    Real passbandMax = 0, stopbandMin = 1e9L, stopbandStart = 0;
    for (const auto& [f, loss] : response) {
        if (f <= edge * (1 + 1e-9L)) passbandMax = std::max(passbandMax, loss);
        else if (stopbandStart == 0 && loss >= cauerAmin - 0.05L) stopbandStart = f;
        if (stopbandStart != 0) stopbandMin = std::min(stopbandMin, loss);
    }
    EXPECT_REAL_NEAR(passbandMax, cauerAmax, 0.02L);
    ASSERT_GT(stopbandStart, edge);
    EXPECT_LT(stopbandStart, 2 * edge);
    EXPECT_GE(stopbandMin, cauerAmin - 0.05L);
    EXPECT_LE(stopbandMin, cauerAmin + 1);
}

}  // namespace
}  // namespace tabelor

namespace tabelor {
namespace {

/// The lines of a transcript that begin with text.
std::vector<std::string> linesStartingWith(const std::string& transcript, const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(text, 0) == 0) found.push_back(line);
    return found;
}

/// The element lines of a transcript, as the denormalized listing indents them.
std::vector<std::string> elementLines(const std::string& transcript, const std::string& name) {
    std::vector<std::string> found;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, name.size() + 2, name + ": ") == 0)
            found.push_back(line.substr(start + name.size() + 2));
    }
    return found;
}

TEST(DenormalizationDialog, RefusesAZeroFactorAndForgetsTheImpedanceAfterNo) {
    ScratchDir dir;
    writeFile(dir.file("cauer.txt"), cauerSpecification);
    // 1: a zero impedance factor asked again, then 50 Ω at 1 kHz; 2: N lists the
    // normalized values; 3: S with every default kept (impedance 1 again, 1 kHz).
    const std::string keys = "Acauer.txt\nC" + listingKeys(lowpassAnswers("0\n50\n1000\n"), "") +
                             listingKeys("N", "") + listingKeys("S" + std::string(6, '\n'), "") + "\x1bS";
    const auto run = runProgram("tabelor", keys, RunOptions{{}, {}, dir.path()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(linesStartingWith(run.output, "Fator de desnormalizaçäo em impedância").size(), 3u) << run.output;
    const std::vector<std::string> rg = linesStartingWith(run.output, "Rg: ");
    ASSERT_EQ(rg.size(), 3u) << run.output;
    EXPECT_EQ(rg[0], "Rg: 50 Ω");
    EXPECT_EQ(rg[1], "Rg:       1.000000000000000000");
    EXPECT_EQ(rg[2], "Rg: 1 Ω");
    const std::vector<std::string> c1 = elementLines(run.output, "C1");
    ASSERT_EQ(c1.size(), 3u);
    const Real normalized = std::strtold(c1[1].c_str(), nullptr);
    EXPECT_EQ(c1[0], engineeringText(normalized / (50 * 2 * pi * 1000), "F"));
    EXPECT_EQ(c1[2], engineeringText(normalized / (2 * pi * 1000), "F"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator{}), 1)
        << "an empty answer to Salvar? writes no file";
}

// Factors the listing cannot carry are refused where they are typed, with the
// reason; the two factors scale C together, so a pair is asked again as a pair.
// Every case ends with 50 Ω at 1 kHz, which is then listed.
TEST(DenormalizationDialog, RefusesFactorsTheListingCannotCarryAndGoesOn) {
    struct Case {
        const char* name;
        std::string answers;  // the impedance and frequency factors of a lowpass
        std::vector<std::string> reasons;
        std::size_t impedancePrompts, frequencyPrompts;
    };
    const std::string huge = "Com estes fatores os elementos passariam de 1E+20";
    const std::string vanishing = "Com estes fatores os elementos sairiam nulos com 18 decimais";
    const Case cases[] = {
        {"a negative impedance factor (negative R, L, C)", "-50\n50\n1000\n", {"Fator deve ser positivo"}, 2, 1},
        {"a zero frequency factor", "50\n0\n1000\n", {"Fator deve ser positivo"}, 1, 2},
        // the pair that ended with 205: 1E-100 Ω lists R as zeros, then C = 1/(z·2π·1E-4940) overflows
        {"impedance 1E-100, then frequency 1E-4940", "1e-100\n50\n1e-4940\n\n1000\n", {vanishing, huge}, 3, 2},
        // the 4000-digit elements
        {"frequency 1E-4000", "50\n1e-4000\n\n1000\n", {huge}, 2, 2},
        {"frequency 1E+30 (C near 3E-33)", "50\n1e30\n\n1000\n", {vanishing}, 2, 2},
        {"impedance 1E+25", "1e25\n50\n1000\n", {huge}, 2, 1},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeFile(dir.file("cauer.txt"), cauerSpecification);
        const std::string keys = "Acauer.txt\nC" + listingKeys(lowpassAnswers(c.answers), "") + "\x1bS";
        const auto run = runProgram("tabelor", keys, RunOptions{{}, {}, dir.path()});
        EXPECT_EQ(run.exitStatus, 0) << c.name << run.output;
        for (const std::string& reason : c.reasons)
            EXPECT_EQ(linesStartingWith(run.output, "* " + reason).size(), 1u) << c.name << ": " << reason;
        EXPECT_EQ(linesStartingWith(run.output, "Fator de desnormalizaçäo em impedância").size(), c.impedancePrompts)
            << c.name;
        EXPECT_EQ(linesStartingWith(run.output, "Fator de desnormalizaçäo em freqüência").size(), c.frequencyPrompts)
            << c.name;
        const std::vector<std::string> rg = linesStartingWith(run.output, "Rg: ");
        ASSERT_EQ(rg.size(), 1u) << c.name << run.output;
        EXPECT_EQ(rg[0], "Rg: 50 Ω") << c.name;
        const std::vector<std::string> c1 = elementLines(run.output, "C1");
        ASSERT_EQ(c1.size(), 1u) << c.name;
        EXPECT_GT(std::strtold(c1[0].c_str(), nullptr), 0) << c.name;
    }
}

// The dialog's bench answers: a highpass at 1 kHz in the tee form, 50 Ω,
// with E12 values. The tee dual of the Cauer ladder puts the series arms at the
// odd sections; the highpass makes each L a C and back in its place. Every
// element is listed under its section in engineering units beside its E12
// value, the circuit is certified, and the file keeps both values.
TEST(DenormalizationDialog, ListsTheBenchCircuitSectionBySection) {
    ScratchDir dir;
    writeFile(dir.file("cauer.txt"), cauerSpecification);
    const std::string keys = "Acauer.txt\nC" + listingKeys("SS2\nS50\n1000\n12\n", "hp.txt") + "\x1bS";
    const auto run = runProgram("tabelor", keys, RunOptions{{}, {}, dir.path()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::vector<std::string> expected = {
        "Passa-altas em T (série junto a Rg): R 50 Ω",
        "Rg: 50 Ω",
        "Seçäo 1 em série: C1",
        "Seçäo 2 em derivaçäo: C2 + L2",
        "Seçäo 3 em série: C3",
        "Seçäo 4 em derivaçäo: C4 + L4",
        "Seçäo 5 em série: C5",
        "Rl: 50 Ω",
    };
    for (const std::string& line : expected) EXPECT_EQ(linesStartingWith(run.output, line).size(), 1u) << line;
    const std::vector<std::string> edges = linesStartingWith(run.output, "Amax em 1 kHz; Amin em ");
    ASSERT_EQ(edges.size(), 1u) << run.output;
    const std::vector<std::string> c1 = elementLines(run.output, "C1");
    ASSERT_EQ(c1.size(), 1u);
    EXPECT_TRUE(std::regex_match(c1[0], std::regex("[0-9.]+ (n|µ|m)?F +E12: [0-9.]+ (n|µ|m)?F"))) << c1[0];
    const std::vector<std::string> check = linesStartingWith(run.output, "Verificaçäo da rede desnormalizada: desvio máximo ");
    ASSERT_EQ(check.size(), 1u);
    EXPECT_LT(std::strtold(check[0].c_str() + check[0].rfind("mo ") + 3, nullptr), 1e-9L) << check[0];
    EXPECT_EQ(linesStartingWith(run.output, "Com os valores E12: atenuaçäo máxima na banda passante ").size(), 1u);
    // RG, RL, then each element with its exact and its E12 value.
    std::istringstream file(readFile(dir.file("hp.txt")));
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string name;
        Real exact = 0, rounded = 0;
        fields >> name >> exact;
        names.push_back(name);
        if (name != "RG" && name != "RL") {
            ASSERT_TRUE(fields >> rounded) << line;
            EXPECT_REAL_NEAR(rounded / roundToESeries(exact, 12), 1, 1e-15) << line;
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"RG", "RL", "C1", "C2", "L2", "C3", "C4", "L4", "C5"}));
}

}  // namespace
}  // namespace tabelor
