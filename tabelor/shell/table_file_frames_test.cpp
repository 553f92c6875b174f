#include "tabelor/shell/table_file_frames.h"

#include <gtest/gtest.h>

namespace tabelor {
namespace {

TEST(ReplicateText, RepeatsAndCutsAt255Characters) {
    EXPECT_EQ(replicateText("─", 0), "");
    EXPECT_EQ(replicateText("ab", -3), "");
    EXPECT_EQ(replicateText("ab", 3), "ababab");
    EXPECT_EQ(replicateText("ab", 200).size(), 255u);
    // characters, not bytes: a box-drawing rule of 300 is cut at 255 of them
    EXPECT_EQ(characterCount(replicateText("─", 300)), 255);
}

}  // namespace
}  // namespace tabelor
