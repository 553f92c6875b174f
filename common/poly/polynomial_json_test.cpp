#include "common/poly/polynomial_json.h"

#include "common/console/scripted_console.h"
#include "common/poly/polyfile.h"
#include "common/poly/roots.h"
#include "testing/run_program.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::readFile;
using testing_support::ScratchDir;

class PolynomialTwin : public ::testing::Test {
protected:
    void SetUp() override {
        resetToolbox();
        jsonTwinSettings() = JsonTwinSettings{true, "asym-approx", "1.1a de 30/07/93"};
    }
    void TearDown() override { jsonTwinSettings() = JsonTwinSettings{}; }
    ProgramScope program;
    ScratchDir dir;
};

// The twin of a polynomial saved after its roots were found holds the file's
// polynomial to every bit and the roots of the root list.
TEST_F(PolynomialTwin, SavedPolynomialWithItsRoots) {
    // (x − 1/3)(x + 2)(x² + x + 1) = x⁴ + (8/3)x³ + (7/3)x² + x − 2/3
    regX = poly({-2 / 3.0L, 1, 7 / 3.0L, 8 / 3.0L, 1}, 0.1L);
    ASSERT_EQ(findRootsBairstow(), RootFinding::found);
    const std::string path = dir.file("x.pol");
    writePolynomialFile(path, regX);

    const JsonDocument twin = JsonDocument::parse(readFile(path + ".json"));
    EXPECT_EQ(twin["program"], "asym-approx");
    EXPECT_EQ(twin["polynomialFile"], path);
    EXPECT_EQ(twin["polynomial"]["cte"].get<Real>(), 0.1L);
    ASSERT_EQ(twin["polynomial"]["coefficients"].size(), 5u);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(twin["polynomial"]["coefficients"][i].get<Real>(), regX.a[i]) << i;
    EXPECT_EQ(twin["rootsSource"], "rootList");
    ASSERT_EQ(twin["roots"].size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(twin["roots"][i]["re"].get<Real>(), rootList.re[i + 1]);
        EXPECT_EQ(twin["roots"][i]["im"].get<Real>(), rootList.im[i + 1]);
    }
}

// Roots found for another polynomial are not this one's; a source installed
// by the program (a design held by its zeros) takes their place.
TEST_F(PolynomialTwin, RootsOnlyWhereTheyBelongToThePolynomial) {
    regX = poly({-1, 0, 1});
    ASSERT_EQ(findRootsBairstow(), RootFinding::found);
    const Polynomial other = poly({-4, 0, 1});
    EXPECT_TRUE(polynomialTwin("y.pol", other)["roots"].is_null());
    EXPECT_EQ(polynomialTwin("y.pol", poly({-1, 0, 1}, 3))["roots"].size(), 2u);  // the constant moves no root

    jsonTwinSettings().roots = [](const Polynomial&) {
        return std::optional<TwinRoots>(TwinRoots{{{2, 0}, {-2, 0}}, "heldZeros"});
    };
    const JsonDocument twin = polynomialTwin("y.pol", other);
    EXPECT_EQ(twin["rootsSource"], "heldZeros");
    EXPECT_EQ(twin["roots"][1]["re"].get<Real>(), -2);
}

TEST_F(PolynomialTwin, NoTwinWithoutJson) {
    jsonTwinSettings().enabled = false;
    const std::string path = dir.file("x.pol");
    writePolynomialFile(path, poly({1, 1}));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".json"));
}

}  // namespace
