// The instructions screen: 23 lines that fit 80 columns once the brackets
// (colour switches) are hidden.

#include "tabelor/shell/instructions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Screen columns of a line: code points that are not brackets.
int visibleColumns(std::string_view line) {
    int columns = 0;
    for (char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '[' && c != ']') ++columns;
    return columns;
}

int columnOf(std::string_view line, std::string_view part) {
    return visibleColumns(line.substr(0, line.find(part)));
}

TEST(Instructions, EveryLineFitsTheScreen) {
    int longest = 0;
    for (int i = 1; i <= tabelor::instructionLineCount; ++i) longest = std::max(longest, visibleColumns(tabelor::instructionLine(i)));
    EXPECT_EQ(longest, 77);
}

TEST(Instructions, DiagramColumnsLineUpWithBracketsHidden) {
    // The tank of the ladder: its top corner ┌ (line 7) above the ┤ of the
    // junction (line 8), its bottom corner └ (line 9) below it.
    const int corner = columnOf(tabelor::instructionLine(7), "┌");
    EXPECT_EQ(columnOf(tabelor::instructionLine(8), "┤"), corner);
    EXPECT_EQ(columnOf(tabelor::instructionLine(9), "└"), corner);
}

TEST(Instructions, FirstAndLastLines) {
    EXPECT_EQ(tabelor::instructionLine(1), "[-] O programa [Tabelor] calcula tabelas de filtros passa-baixas normalizados.");
    EXPECT_EQ(tabelor::instructionLine(23),
              "  [+v-] = f. de tensäo contr. a corrente. [+i-] = f. de corrente contr. a tensäo.");
}

}  // namespace
