#include "common/graphics/terminal_picture.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

TEST(TerminalPicture, FitsTheLargestCentredFourByThreeArea) {
    struct Case { TerminalGeometry terminal; bool pixelImage; PictureArea expected; };
    const Case cases[] = {
        // Cells of unknown size count as 1:2, so 24 rows give 64 columns.
        {{80, 24, 0, 0}, false, {8, 0, 64, 24}},
        // Pixel images leave the last row free.
        {{80, 25, 0, 0}, true, {8, 0, 64, 24}},
        // A narrow terminal: the width decides, 40 columns of 1:2 cells are 15 rows.
        {{40, 50, 0, 0}, false, {0, 17, 40, 15}},
        // Square 10×10 cells: 30 rows give 40 columns.
        {{100, 31, 10, 10}, true, {30, 0, 40, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitPicture(c.terminal, c.pixelImage), c.expected)
        << c.terminal.columns << "x" << c.terminal.rows;
}

TEST(TerminalPicture, ShrinkingKeepsOnePixelLines) {
    Framebuffer picture(640, 480);
    picture.line(0, 241, 639, 241, 14, solidPattern);
    const auto rgba = resampleRgba(picture, egaPalette(), 64, 48);
    ASSERT_EQ(rgba.size(), 64u * 48 * 4);
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(rgba[(24 * 64 + x) * 4 + 0], 255) << x;  // the row that covers source row 241 is yellow
        EXPECT_EQ(rgba[(24 * 64 + x) * 4 + 2], 85) << x;
        EXPECT_EQ(rgba[(23 * 64 + x) * 4 + 0], 0) << x;
    }
}

TEST(TerminalPicture, RendersEachKindAtItsPlace) {
    Framebuffer picture(640, 200);
    picture.rectangle(0, 0, 639, 199, 1, solidPattern);
    TerminalPresenter presenter;
    const TerminalGeometry terminal{80, 24, 0, 0};

    const std::string symbols = presenter.render(picture, cgaMonochromePalette(), TerminalPicture::symbols, terminal);
    for (int row = 1; row <= 24; ++row)
        EXPECT_NE(symbols.find("\x1b[" + std::to_string(row) + ";9H"), std::string::npos) << "row " << row;
    EXPECT_EQ(symbols.find('\n'), std::string::npos);
    EXPECT_NE(symbols.find("\xe2\x96"), std::string::npos) << "block symbols for the frame";

    // Pixel images leave the last row free: 23 rows and 61 columns, from column 10.
    const std::string sixels = presenter.render(picture, cgaMonochromePalette(), TerminalPicture::sixels, terminal);
    EXPECT_EQ(sixels.rfind("\x1b[1;10H\x1bP", 0), 0u) << "one sixel image at the top of the area";
    EXPECT_LT(sixels.size(), 20000u);

    const std::string kitty = presenter.render(picture, cgaMonochromePalette(), TerminalPicture::kitty, terminal);
    EXPECT_EQ(kitty.rfind("\x1b[1;10H\x1b_Ga=d,q=2\x1b\\\x1b_Ga=T,f=100,q=2,C=1,c=61,r=23,", 0), 0u)
        << "the old image deleted first, the new one scaled to the area";
    EXPECT_NE(kitty.find("m=0;"), std::string::npos) << "the last chunk";
    EXPECT_LT(kitty.size(), 20000u) << "sent as PNG";

    const std::string iterm = presenter.render(picture, cgaMonochromePalette(), TerminalPicture::iterm, terminal);
    EXPECT_EQ(iterm.rfind("\x1b[1;10H\x1b]1337;File=inline=1;", 0), 0u);
    EXPECT_NE(iterm.find(";width=61;height=23;preserveAspectRatio=0:iVBORw0KGgo"), std::string::npos)
        << "a PNG in base64";
}

}  // namespace
}  // namespace graphics
