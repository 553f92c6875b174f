// Batch mode at the highest orders: the item the classical optimization cannot
// finish is computed by the product form, unattended, and its ladder, analysed
// again as a circuit, realizes the function the optimization made.

#include "testing/run_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace tabelor {
namespace {

using testing_support::RunOptions;
using testing_support::runProgram;
using testing_support::ScratchDir;
using testing_support::writeFile;

TEST(BatchReach, ACauerFilterOfOrder21IsComputedAndItsLadderChecks) {
    ScratchDir dir;
    writeFile(dir.file("c21.txt"),
              "1 filtros\n n        Amax/min px/y fx/y\n"
              "21    1.0000000000    1  1 -1  1 -1  1 -1  1 -1  1 -1\n"
              "     60.0000000000    1  1 -1  1 -1  1 -1  1 -1  1 -1\n");
    const auto run = runProgram("tabelor", "", RunOptions{{"--json", "c21.txt"}, {}, dir.path()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("Continuando pela forma fatorada"), std::string::npos) << run.output;
    std::ifstream in(dir.file("c21.json"));
    ASSERT_TRUE(in) << run.output;
    const nlohmann::json table = nlohmann::json::parse(in);
    ASSERT_TRUE(table["tableComputed"].get<bool>());
    const nlohmann::json& filter = table["filters"][0];
    EXPECT_TRUE(filter["status"]["computed"].get<bool>());
    const nlohmann::json& elements = filter["ladder"]["elements"];
    ASSERT_EQ(elements.size(), 31u);  // 21 sections, 10 of them with a zero-making C
    for (const nlohmann::json& e : elements) EXPECT_GT(e["value"].get<double>(), 0) << e;
    EXPECT_LT(filter["certificate"]["maxDeviationDb"].get<double>(), 1e-9);
    EXPECT_LT(filter["certificate"]["maxTargetError"].get<double>(), 1e-14);
}

}  // namespace
}  // namespace tabelor
