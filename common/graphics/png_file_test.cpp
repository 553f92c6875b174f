/*
 * Writes pictures to a scratch folder and reads them back, comparing pixels, palette and error
 * numbers.
 */
#include "common/graphics/png_file.h"

#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace graphics {
namespace {

TEST(PngFile, KeepsEveryPixelAndThePalette) {
    testing_support::ScratchDir dir;
    Framebuffer picture(320, 200);
    picture.line(0, 0, 319, 199, 3, solidPattern);
    // Far from the diagonal, which is near y = 3 at x = 5, so a second colour number has to
    // survive as well.
    picture.setPixel(5, 190, 2);
    const std::string path = numberedPngPath(dir.path(), 7);
    EXPECT_EQ(path, dir.path() + "/0007.png");
    ASSERT_EQ(writePng(path, picture, cgaPalette(0)), 0);
    const auto read = readPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->picture, picture);
    ASSERT_EQ(read->palette.size(), 4u);
    EXPECT_EQ(read->palette[2], cgaPalette(0)[2]);
}

TEST(PngFile, ReportsAFolderThatDoesNotExist) {
    Framebuffer picture(8, 8);
    testing_support::ScratchDir dir;
    const std::string path = dir.file("missing/0001.png");
    // writePng does not create folders; preparePngFolder does that beforehand. The system's own
    // number comes back.
    EXPECT_EQ(writePng(path, picture, egaPalette()), ENOENT);
    EXPECT_FALSE(readPng(path));
}

}  // namespace
}  // namespace graphics
