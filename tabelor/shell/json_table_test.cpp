#include "tabelor/shell/json_table.h"

#include "common/console/json_document.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tabelor {
namespace {

using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

/// tabelor --json on a specification file in dir, as batch mode runs it.
testing_support::ProgramRun runWithJson(const ScratchDir& dir, const std::string& file) {
    RunOptions options;
    options.workingDirectory = dir.path();
    options.args = {"--json", file};
    return runProgram("tabelor", "", options);
}

TEST(JsonTable, JsonFileNames) {
    EXPECT_EQ(jsonPathFor("ex.txt"), "ex.json");
    EXPECT_EQ(jsonPathFor("dir.d/ex"), "dir.d/ex.json");
    EXPECT_EQ(jsonPathFor("/tmp/a.b.spec"), "/tmp/a.b.json");
    // A specification file named .json keeps its table file: the JSON goes beside it.
    EXPECT_EQ(jsonPathFor("table.json"), "table.json.json");
}

// The bundled example computed with --json: the JSON read back by Python's
// json module with every real as an exact decimal agrees with each value the
// table file prints (to its 5 decimals), and every filter's ladder and lattice
// are certified below 1E-9 dB.
TEST(JsonTable, BundledExampleReadBackByPython) {
    ScratchDir dir;
    const std::string example = std::string(FILTER_SOURCE_DIR) + "/examples/butterworth_a_cauer.txt";
    std::filesystem::copy_file(example, dir.file("ex.txt"));
    const auto run = runWithJson(dir, "ex.txt");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    ASSERT_TRUE(std::filesystem::exists(dir.file("ex.json")));

    const std::string check = std::string("python3 ") + FILTER_SOURCE_DIR + "/tabelor/shell/json_table_check.py " +
                              dir.file("ex.txt") + " " + dir.file("ex.json") + " > " + dir.file("check.txt") +
                              " 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0) << readFile(dir.file("check.txt"));
    EXPECT_EQ(readFile(dir.file("check.txt")), "ok\n");
}

// A table whose optimization was given up is saved as its specification; its
// JSON says so and holds no results.
TEST(JsonTable, NotComputedTableHasNoResults) {
    ScratchDir dir;
    writeFile(dir.file("bad.spec"),
              "1 filtros\n"
              " n        Amax/min px/y fx/y\n"
              " 5    1.0000000000    1  1 1\n"
              "     40.0000000000    1  1 -1\n");
    runWithJson(dir, "bad.spec");
    const JsonDocument json = JsonDocument::parse(readFile(dir.file("bad.json")));
    EXPECT_EQ(json["tableComputed"], false);
    const JsonDocument& filter = json["filters"][0];
    EXPECT_EQ(filter["status"]["computed"], false);
    EXPECT_EQ(filter["status"]["reason"], "tableNotComputed");
    EXPECT_TRUE(filter["X"].is_null());
    EXPECT_TRUE(filter["certificate"].is_null());
    EXPECT_EQ(filter["targetsX"][1].get<Real>(), 1);
}

// The poles and transmission zeros as the JSON gives them, read back as 80-bit
// reals: each pair an exact conjugate (its partner the mirror in the listing's
// order of descending imaginary part), the real pole of an odd order with an
// imaginary part of exactly 0, every zero of the jω axis with a real part of
// exactly 0. Butterworth 25 (whose pole finder left −2.2E-149 on its real
// pole), odd and even Cauer functions, and transitional designs that the
// closed form does not cover.
TEST(JsonTable, PolesAndZerosAreExactlyConjugateRealOrImaginary) {
    ScratchDir dir;
    writeFile(dir.file("t.txt"),
              "5 filtros\n"
              " n        Amax/min px/y fx/y\n"
              "25 1 25\n 40 25\n"
              " 7 0.1 1 -1 1 -1\n 60 1 -1 1 -1\n"
              " 6 0.5 0 -1 1 -1\n 60 2 1 -1\n"
              " 7 1 1 -0.8 0.6 -1\n 40 1 -1 1 -1\n"
              " 6 1 2 0.5 -1\n 40 2 1 -0.5\n");
    const auto run = runWithJson(dir, "t.txt");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const JsonDocument json = JsonDocument::parse(readFile(dir.file("t.json")));
    ASSERT_EQ(json["filters"].size(), 5u);
    for (const JsonDocument& filter : json["filters"]) {
        SCOPED_TRACE("order " + filter["order"].dump());
        ASSERT_TRUE(filter["status"]["computed"].get<bool>()) << filter["status"].dump();
        const auto expectPairs = [](const JsonDocument& roots, const char* what) {
            const std::size_t n = roots.size();
            for (std::size_t k = 0; k < n; ++k) {
                const JsonDocument& root = roots[k];
                const JsonDocument& mirror = roots[n - 1 - k];
                EXPECT_EQ(root["re"].get<Real>(), mirror["re"].get<Real>()) << what << " " << k;
                EXPECT_EQ(root["im"].get<Real>(), -mirror["im"].get<Real>()) << what << " " << k;
            }
            if (n % 2 != 0) {
                EXPECT_EQ(roots[n / 2]["im"].get<Real>(), 0) << what << " real";
            }
        };
        expectPairs(filter["poles"], "pole");
        expectPairs(filter["zeros"], "zero");
        for (const JsonDocument& zero : filter["zeros"]) EXPECT_EQ(zero["re"].get<Real>(), 0);
    }
}

TEST(JsonTable, JsonWithoutFilesIsAUsageError) {
    ScratchDir dir;
    RunOptions options;
    options.workingDirectory = dir.path();
    options.args = {"--json"};
    const auto run = runProgram("tabelor", "", options);
    EXPECT_EQ(run.exitStatus, 64);
    EXPECT_NE(run.output.find("--json pede arquivos"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tabelor
