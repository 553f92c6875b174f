// The least order for a stopband edge, as a user meets it: key O (its
// refusals, its answer, the filter it adds, computed with its stopband edge at
// ws) and tabelor --order (each approximation's line, and its JSON).

#include "tabelor/shell/order_command.h"

#include "common/console/json_document.h"
#include "tabelor/shell/engineering_units.h"
#include "testing/tabelor_runs.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tabelor {
namespace {

using namespace tabelor_test;
using testing_support::ScratchDir;

/// The values after "ws = " of the listing's stopband edge lines.
std::vector<Real> listedStopbandEdges(const std::vector<std::string>& lines) {
    std::vector<Real> edges;
    const std::string label = "Borda da banda de rejeiçäo: ws = ";
    for (const std::string& line : lines)
        if (line.rfind(label, 0) == 0) edges.push_back(std::strtold(line.c_str() + label.size(), nullptr));
    return edges;
}

// O refuses Amin ≤ Amax and ws ≤ 1 with the reason, answers, and adds the
// filter with Amin raised so that, once computed, its stopband edge is ws:
// an odd Cauer and an even Chebyshev with two zeros moved to the origin. An
// order beyond the table's 40 is told and not added.
TEST(OrderCommand, AddsTheFilterWhoseStopbandEdgeIsWs) {
    ScratchDir dir;
    const std::string cauer = "O1\n1\n1.5\n"  // Amin = Amax: refused
                              "\n40\n1\n"     // ws = 1: refused
                              "\n\n1.5\n"
                              "4\n\n\nS";     // Cauer, the even placements as they are, added
    const std::string chebyshev = "O0.5\n60\n1.2\n2\n2\nS";  // Chebyshev, px 2 for an even order
    const std::string butterworth = "O\n\n\n1\n";            // order 44
    const std::string list = "L\n" + std::string(20, '\n');  // both filters, nothing denormalized or saved
    const Transcript run = runTabelor(cauer + chebyshev + butterworth + "C" + list + esc + "S", dir);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(hasLine(run.lines, "* Amin deve ser maior que Amax"));
    EXPECT_TRUE(hasLine(run.lines, "* ws deve ser maior que 1 (a borda da banda passante)"));
    EXPECT_TRUE(hasLine(run.lines, "- Cauer (par: px 0, py 2): ordem 5; atenuaçäo em ws 53.8745 dB; px 1, py 1"));
    EXPECT_TRUE(hasLine(run.lines, "- Chebyshev (par: px 2): ordem 14; atenuaçäo em ws 60.1014 dB; px 2, py 14"));
    EXPECT_TRUE(hasLine(run.lines, "- Filtro no. 2 acrescentado à tabela"));
    EXPECT_TRUE(hasLine(run.lines, "* A ordem passa de 40: o filtro näo cabe na tabela"));
    EXPECT_FALSE(hasLine(run.lines, "- Filtro no. 3 acrescentado à tabela"));
    const std::vector<Real> edges = listedStopbandEdges(run.lines);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_REAL_NEAR(edges[0], 1.5, 1e-12);
    EXPECT_REAL_NEAR(edges[1], 1.2, 1e-12);
}

// --order writes every approximation and placement, one line each, as the
// least order answers them; --json the same as a document.
TEST(OrderCommand, TheCommandLineWritesEveryApproximation) {
    ScratchDir dir;
    const Transcript text = runTabelor("", dir, {"--order", "0.5", "60", "1.2"});
    EXPECT_EQ(text.exitStatus, 0);
    const std::vector<std::string> expected = {
        "Butterworth                    ordem 44 (acima de 40); atenuação em ws 60.5438 dB; px 44, py 44",
        "Chebyshev (par: px 0)          ordem 14; atenuação em ws 60.5245 dB; px 0, py 14",
        "Chebyshev (par: px 2)          ordem 14; atenuação em ws 60.1014 dB; px 2, py 14",
        "Chebyshev inversa (par: py 0)  ordem 14; atenuação em ws 60.5245 dB; px 14, py 0",
        "Chebyshev inversa (par: py 2)  ordem 14; atenuação em ws 60.1014 dB; px 14, py 2",
        "Cauer (par: px 0, py 0)        ordem 8; atenuação em ws 69.4879 dB; px 0, py 0",
        "Cauer (par: px 0, py 2)        ordem 8; atenuação em ws 68.141 dB; px 0, py 2",
        "Cauer (par: px 2, py 0)        ordem 8; atenuação em ws 68.141 dB; px 2, py 0",
        "Cauer (par: px 2, py 2)        ordem 8; atenuação em ws 66.8308 dB; px 2, py 2",
    };
    EXPECT_EQ(std::vector<std::string>(text.lines.begin(), text.lines.begin() + 9), expected);

    const auto json = testing_support::runProgram(
        "tabelor", "", testing_support::RunOptions{{"--order", "0.5", "60", "1.2", "--json"}, {}, dir.path()});
    EXPECT_EQ(json.exitStatus, 0);
    const JsonDocument doc = JsonDocument::parse(json.output);
    EXPECT_EQ(doc["stopbandEdge"].get<Real>(), 1.2L);
    ASSERT_EQ(doc["orders"].size(), 9u);
    const JsonDocument& cauer = doc["orders"][6];
    EXPECT_EQ(cauer["approximation"], "cauer");
    EXPECT_EQ(cauer["evenZerosAtOrigin"], 0);
    EXPECT_EQ(cauer["evenZerosAtInfinity"], 2);
    EXPECT_EQ(cauer["order"], 8);
    EXPECT_EQ(cauer["fitsTable"], true);
    const OrderRequest request{0.5L, 60, 1.2L, Approximation::cauer, {0, 2}};
    EXPECT_EQ(cauer["attenuationAtStopbandEdge"].get<Real>(), attenuationAtStopbandEdge(request, 8));
    EXPECT_EQ(doc["orders"][0]["fitsTable"], false);
}

}  // namespace
}  // namespace tabelor
