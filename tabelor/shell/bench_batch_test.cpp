// Batch mode for the bench, checked through the files it writes: a Cauer
// bandpass at 10.7 MHz, 1 MHz wide, 50 Ω, its netlists simulated in ngspice
// where the edges should be, the tee form with standard values, the JSON of
// the denormalized circuits, and the command line's refusals.

#include "common/console/json_document.h"
#include "tabelor/shell/bench_netlists.h"
#include "tabelor/synthesis/e_series.h"
#include "testing/ngspice.h"
#include "testing/run_program.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

// An odd Cauer (equal terminations) and an even one with two zeros at infinity.
const std::string ifSpecification =
    "2 filtros\n"
    " n        Amax/min px/y fx/y\n"
    " 5    0.5000000000    1  1 -1\n"
    "     40.0000000000    1  1 -1\n"
    " 6    0.5000000000    0 -1  1 -1\n"
    "     60.0000000000    2  1 -1\n";

constexpr Real f0 = 10.7e6L, bandwidth = 1e6L;

testing_support::ProgramRun runBatch(const ScratchDir& dir, std::vector<std::string> args) {
    return runProgram("tabelor", "", RunOptions{std::move(args), {}, dir.path()});
}

class BenchBatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pi_ = new ScratchDir;
        writeFile(pi_->file("if.txt"), ifSpecification);
        piRun_ = new testing_support::ProgramRun(runBatch(*pi_, {"--bandpass", "10.7M", "1M", "--json", "if.txt"}));
        tee_ = new ScratchDir;
        writeFile(tee_->file("if.txt"), ifSpecification);
        teeRun_ = new testing_support::ProgramRun(runBatch(
            *tee_, {"--bandpass=10.7M", "1M", "--series-first", "--eseries", "E24", "--impedance", "75", "--json", "if.txt"}));
    }
    static void TearDownTestSuite() {
        delete piRun_;
        delete teeRun_;
        delete pi_;
        delete tee_;
    }
    static ScratchDir *pi_, *tee_;
    static testing_support::ProgramRun *piRun_, *teeRun_;
};

ScratchDir *BenchBatch::pi_ = nullptr, *BenchBatch::tee_ = nullptr;
testing_support::ProgramRun *BenchBatch::piRun_ = nullptr, *BenchBatch::teeRun_ = nullptr;

std::vector<Real> reals(const JsonDocument& list) {
    std::vector<Real> v;
    for (const JsonDocument& x : list) v.push_back(x.get<Real>());
    return v;
}

// One netlist per filter beside the table (and the table itself still a
// table); the JSON holds each circuit with its places, units and certificate.
TEST_F(BenchBatch, EachFilterGetsItsNetlistAndItsCircuitInTheJson) {
    ASSERT_EQ(piRun_->exitStatus, 0) << piRun_->output;
    EXPECT_NE(readFile(pi_->file("if.txt")).find("Ladder LC d. t."), std::string::npos);
    const JsonDocument json = JsonDocument::parse(readFile(pi_->file("if.json")));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("filter " + std::to_string(n));
        const std::string net = readFile(pi_->file("if-" + std::to_string(n) + ".cir"));
        EXPECT_EQ(net.rfind("* Ladder LC d. t. de ordem " + std::to_string(n == 1 ? 5 : 6) + "\n", 0), 0u) << net;
        EXPECT_NE(net.find("* passa-faixa, forma pi, f0 10.7 MHz, largura 1 MHz, R 50 ohm\n"), std::string::npos);
        const JsonDocument& filter = json["filters"][n - 1];
        const JsonDocument& d = filter["denormalized"];
        EXPECT_EQ(d["response"], "bandpass");
        EXPECT_EQ(d["form"], "pi");
        EXPECT_TRUE(d["eSeries"].is_null());
        // The Amax edges 1 MHz apart around 10.7 MHz; the Amin edges ws·1 MHz apart.
        const std::vector<Real> pass = reals(d["passbandEdgesHz"]), stop = reals(d["stopbandEdgesHz"]);
        ASSERT_EQ(pass.size(), 2u);
        ASSERT_EQ(stop.size(), 2u);
        EXPECT_REAL_NEAR((pass[1] - pass[0]) / bandwidth, 1, 1e-15);
        EXPECT_REAL_NEAR(std::sqrt(pass[0] * pass[1]) / f0, 1, 1e-15);
        EXPECT_REAL_NEAR((stop[1] - stop[0]) / bandwidth / filter["stopbandEdge"].get<Real>(), 1, 1e-15);
        EXPECT_LT(d["certificate"]["maxDeviationDb"].get<Real>(), 1e-9L);
        EXPECT_EQ(d["certificate"]["warning"], false);
        // Every L and C in its place: shunt branches in the odd sections, each a tank of the band.
        for (const JsonDocument& e : d["elements"]) {
            EXPECT_EQ(e["unit"], e["kind"] == "L" ? "H" : "F");
            EXPECT_EQ(e["position"], e["section"].get<int>() % 2 != 0 ? "shunt" : "series") << e.dump();
            EXPECT_NE(net.find("\n" + e["name"].get<std::string>() + " "), std::string::npos) << e["name"];
        }
    }
}

/// The first and last frequencies of a simulated response whose loss is below a level.
std::pair<Real, Real> band(const std::vector<std::pair<long double, long double>>& response, Real level) {
    Real first = 0, last = 0;
    for (const auto& [f, loss] : response) {
        if (loss >= level) continue;
        if (first == 0) first = f;
        last = f;
    }
    return {first, last};
}

// ngspice sees the Cauer bandpass the listing promises: the loss at most
// Amax between the Amax edges, 1 MHz apart around 10.7 MHz, and at least
// Amin beyond the Amin edges.
TEST_F(BenchBatch, TheNetlistsSimulateWithTheirEdgesWhereTheyShouldBe) {
    if (!testing_support::ngspiceInstalled()) GTEST_SKIP() << "ngspice is not installed";
    ASSERT_EQ(piRun_->exitStatus, 0) << piRun_->output;
    const JsonDocument json = JsonDocument::parse(readFile(pi_->file("if.json")));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("filter " + std::to_string(n));
        const JsonDocument& filter = json["filters"][n - 1];
        const Real amax = filter["amax"].get<Real>(), amin = filter["amin"].get<Real>();
        const auto response = testing_support::simulatedLoss(pi_->path(), "if-" + std::to_string(n) + ".cir");
        ASSERT_GT(response.size(), 2000u) << readFile(pi_->file("ngspice.log"));
        // The sweep's points lie 0.03 % apart (400 in the passband): the edges to that.
        const Real resolution = 3e-4L;
        const auto [f1, f2] = band(response, amax + 1e-6L);
        EXPECT_REAL_NEAR((f2 - f1) / bandwidth, 1, 2 * f0 * resolution / bandwidth);
        EXPECT_REAL_NEAR(std::sqrt(f1 * f2) / f0, 1, resolution);
        const std::vector<Real> stop = reals(filter["denormalized"]["stopbandEdgesHz"]);
        const auto [s1, s2] = band(response, amin - 1e-6L);
        EXPECT_REAL_NEAR(s1 / stop[0], 1, resolution);
        EXPECT_REAL_NEAR(s2 / stop[1], 1, resolution);
        Real passbandMax = 0;
        for (const auto& [f, loss] : response)
            if (f >= f1 && f <= f2) passbandMax = std::max<Real>(passbandMax, loss);
        EXPECT_REAL_NEAR(passbandMax, amax, 0.01);
    }
}

// --series-first --eseries E24 --impedance 75: the tee form from Rg through a
// series arm, 75 Ω terminations, every L and C of the E24 table with the exact
// value as the comment before it; the JSON says what the rounding costs.
TEST_F(BenchBatch, TheTeeFormWithStandardValues) {
    ASSERT_EQ(teeRun_->exitStatus, 0) << teeRun_->output;
    const std::string net = readFile(tee_->file("if-1.cir"));
    EXPECT_NE(net.find("* passa-faixa, forma T, f0 10.7 MHz, largura 1 MHz, R 75 ohm\n"), std::string::npos) << net;
    EXPECT_NE(net.find("* L e C da serie E24; os exatos nos comentarios\n"), std::string::npos);
    EXPECT_NE(net.find("RG gen n1 7.50000000000000E+0001\n"), std::string::npos);
    EXPECT_NE(net.find("\nL1 n1 m1 "), std::string::npos) << "the first section is a series arm";
    std::istringstream lines(net);
    std::string previous;
    int rounded = 0;
    for (std::string line; std::getline(lines, line); previous = line) {
        if (line.empty() || (line[0] != 'L' && line[0] != 'C')) continue;
        const std::string name = line.substr(0, line.find(' '));
        EXPECT_EQ(previous.rfind("* " + name + " exato ", 0), 0u) << line;
        const Real value = std::strtold(line.substr(line.rfind(' ') + 1).c_str(), nullptr);
        EXPECT_REAL_NEAR(roundToESeries(value, 24) / value, 1, 1e-14) << line;
        ++rounded;
    }
    EXPECT_EQ(rounded, 14);  // five sections, two tanks of two resonators
    const JsonDocument d = JsonDocument::parse(readFile(tee_->file("if.json")))["filters"][0]["denormalized"];
    EXPECT_EQ(d["form"], "tee");
    EXPECT_EQ(d["eSeries"], "E24");
    EXPECT_EQ(d["rg"].get<Real>(), 75);
    EXPECT_EQ(d["elements"][0]["position"], "series");
    for (const JsonDocument& e : d["elements"]) EXPECT_FALSE(e["rounded"].is_null());
    // A narrow bandpass is sensitive: rounding costs, and it is told.
    EXPECT_GT(d["roundedLosses"]["worstPassbandDb"].get<Real>(), 0.5L);
    EXPECT_LT(d["roundedLosses"]["leastStopbandDb"].get<Real>(), 40);
}

// Netlists only beside a table that was written and computed.
TEST(BenchBatchFiles, NoNetlistBesideATableNotComputed) {
    ScratchDir dir;
    writeFile(dir.file("bad.spec"),
              "1 filtros\n"
              " n        Amax/min px/y fx/y\n"
              " 5    1.0000000000    1  1 1\n"
              "     40.0000000000    1  1 -1\n");
    const auto run = runBatch(dir, {"--lowpass", "1k", "bad.spec"});
    EXPECT_EQ(run.exitStatus, 65) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad-1.cir")));
    EXPECT_EQ(netlistPathFor("dir/f.txt", 3), "dir/f-3.cir");
    EXPECT_EQ(netlistPathFor("f", 1), "f-1.cir");
}

// A bad value or options that do not go together: status 64 and one line that
// says which, before anything is read or written.
TEST(BenchBatchFiles, BadOptionsAreUsageErrorsOfOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--bandpass", "10.7m", "1M", "f.txt"}, "valor impróprio para --bandpass: \"10.7m\""},
        {{"--bandpass", "10.7M", "f.txt"}, "valor impróprio para --bandpass: \"f.txt\""},
        {{"--bandstop", "1k"}, "a opção --bandstop exige 2 valores (F0 BW)"},
        {{"--lowpass", "0", "f.txt"}, "valor impróprio para --lowpass: \"0\""},
        {{"--highpass", "-1k", "f.txt"}, "valor impróprio para --highpass: \"-1k\""},
        {{"--lowpass", "1k", "--highpass", "2k", "f.txt"}, "--lowpass e --highpass não se combinam"},
        {{"--impedance", "50", "f.txt"}, "a opção --impedance pede --lowpass, --highpass, --bandpass ou --bandstop"},
        {{"--lowpass", "1k", "--impedance", "5O", "f.txt"}, "valor impróprio para --impedance: \"5O\""},
        {{"--lowpass", "1k", "--eseries", "E6", "f.txt"}, "valor impróprio para --eseries: \"E6\""},
        {{"--lowpass", "1k"}, "a opção --lowpass pede arquivos de especificações"},
        {{"--order", "1", "40", "1.5", "f.txt"}, "a opção --order não aceita arquivos"},
        {{"--order", "40", "1", "2"}, "--order: Amin deve ser maior que Amax"},
        {{"--order", "1", "40", "1"}, "--order: ws deve ser maior que 1"},
        {{"--order", "1", "40", "x"}, "valor impróprio para --order: \"x\" (WS: um número)"},
        {{"--order", "1", "40", "2", "--bandpass", "1M", "1k"}, "--order e --bandpass não se combinam"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeFile(dir.file("f.txt"), ifSpecification);
        const auto run = runBatch(dir, c.args);
        EXPECT_EQ(run.exitStatus, 64) << c.says;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_EQ(run.output.rfind("tabelor: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(readFile(dir.file("f.txt")), ifSpecification) << "nothing is computed";
    }
}

}  // namespace
}  // namespace tabelor
