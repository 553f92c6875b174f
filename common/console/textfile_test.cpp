#include "common/console/console.h"
#include "common/console/scripted_console.h"
#include "common/console/textfile.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFileWriter, WritesLineFeedsOrCrLf) {
    testing_support::ScratchDir dir;
    {
        TextFileWriter file(dir.file("a.txt"));
        file << "Ordem " << 5L;
        file.endLine();
        file.writeReal(1.5L, 8, 3);
        file.endLine();
    }
    EXPECT_EQ(testing_support::readFile(dir.file("a.txt")), "Ordem 5\n   1.500\n");
    {
        TextFileWriter file(dir.file("b.cfg"));
        file.useCrLf(true);
        file << "x";
        file.endLine();
    }
    EXPECT_EQ(testing_support::readFile(dir.file("b.cfg")), "x\r\n");
}

TEST(TextFileReader, TokensAcrossEitherLineEnd) {
    testing_support::ScratchDir dir;
    testing_support::writeFile(dir.file("spec.txt"), "Título da tabela\r\n  3  -1.5e2\r\n$10\n\n 0.25 \n");
    auto file = TextFileReader::open(dir.file("spec.txt"));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->readLine(), "Título da tabela");
    EXPECT_EQ(file->readInt(), 3);
    EXPECT_FALSE(file->atEndOfLine());
    EXPECT_EQ(file->readReal(), -150);
    EXPECT_TRUE(file->atEndOfLine());
    EXPECT_EQ(file->readInt(), 16);
    EXPECT_FALSE(file->atEnd());
    EXPECT_EQ(file->readReal(), 0.25L);
    EXPECT_TRUE(file->atEnd());
}

TEST(TextFileReader, MissingFileIsTheCallersCase) {
    EXPECT_FALSE(TextFileReader::open("/nonexistent/file.txt").has_value());
}

TEST(TextFileReader, MalformedOrMissingNumberEndsWith106) {
    testing_support::ScratchDir dir;
    for (const char* content : {"12x\n", "1.5\n", "", "inf\n"}) {
        testing_support::writeFile(dir.file("bad.txt"), content);
        auto file = TextFileReader::open(dir.file("bad.txt"));
        ASSERT_TRUE(file.has_value());
        ScriptedConsole console("");
        try {
            (void)file->readInt();
            FAIL() << "accepted " << content;
        } catch (const ConsoleTerminated& end) {
            EXPECT_EQ(end.code, 106);
            EXPECT_EQ(console.output(), "Formato numérico impróprio\n\n");
        }
    }
}

}  // namespace
