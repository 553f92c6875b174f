/*
 * Checks the text file reader and writer and the report of a refused file. Writer tests read their
 * files back from a scratch folder; reader tests take a file from disk or text in memory; the
 * report goes to a ScriptedConsole. Reads follow the order of the text, as each one moves the
 * position for the next.
 */
#include "common/console/scripted_console.h"
#include "common/console/textfile.h"
#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(TextFileWriter, WritesLineFeedsOrCrLf) {
    testing_support::ScratchDir dir;
    {
        TextFileWriter file(dir.file("a.txt"));
        file << "Ordem " << 5L;
        file.endLine();
        // Width 8 with 3 decimals: "1.500" has five characters, so three spaces come before it.
        file.writeReal(1.5L, 8, 3);
        file.endLine();
        EXPECT_EQ(file.close(), 0);
    }
    EXPECT_EQ(testing_support::readFile(dir.file("a.txt")), "Ordem 5\n   1.500\n");
    {
        // No close() here: the end of the block closes the file through the destructor, and the
        // text must have left the buffer before it is read back.
        TextFileWriter file(dir.file("b.cfg"));
        file.useCrLf(true);
        file << "x";
        file.endLine();
    }
    EXPECT_EQ(testing_support::readFile(dir.file("b.cfg")), "x\r\n");
}

TEST(TextFileWriter, KeepsTheFirstFailureForClose) {
    // Opening already fails in the constructor. The write after it does nothing, so ENOENT is
    // still there for close().
    TextFileWriter missingFolder("/nonexistent/folder/a.txt");
    missingFolder << "text";
    EXPECT_EQ(missingFolder.close(), ENOENT);
    // On Linux /dev/full refuses every write with ENOSPC, as a full disk would.
    TextFileWriter fullDisk("/dev/full");
    fullDisk << std::string(100000, 'x');  // more than the buffer: the write itself fails
    fullDisk << "more";
    EXPECT_EQ(fullDisk.close(), ENOSPC);
}

TEST(TextFileReader, TokensAcrossEitherLineEnd) {
    testing_support::ScratchDir dir;
    testing_support::writeFile(dir.file("spec.txt"), "Título da tabela\r\n  3  -1.5e2\r\n$10\n\n 0.25 \n");
    TextFileReader::Opening opening = TextFileReader::open(dir.file("spec.txt"));
    // An ASSERT, because the next line dereferences the optional, which is filled only for a file
    // that was read.
    ASSERT_EQ(opening.outcome, FileReading::Outcome::read);
    TextFileReader& file = *opening.file;
    EXPECT_EQ(file.readLine(), "Título da tabela");
    EXPECT_EQ(file.readInt(), 3);
    EXPECT_FALSE(file.atEndOfLine());
    EXPECT_EQ(file.readReal(), -150);
    EXPECT_TRUE(file.atEndOfLine());
    // The read skips the rest of the CR LF and finds "$10", hexadecimal for 16.
    EXPECT_EQ(file.readInt(), 16);
    EXPECT_FALSE(file.atEnd());
    EXPECT_EQ(file.readReal(), 0.25L);
    EXPECT_TRUE(file.atEnd());
    EXPECT_FALSE(file.refused());
}

TEST(TextFileReader, AMissingFileIsNotARefusedOne) {
    EXPECT_EQ(TextFileReader::open("/nonexistent/file.txt").outcome, FileReading::Outcome::missing);
    const TextFileReader::Opening folder = TextFileReader::open("/");
    EXPECT_EQ(folder.outcome, FileReading::Outcome::refused);
    EXPECT_EQ(folder.fault.line, 0);
    EXPECT_EQ(folder.fault.reason, "é uma pasta");
}

TEST(TextFileReader, IntegersAreTakenAsWrittenWithinThirtyTwoBits) {
    // The limits at both ends, and $FFFF, which must give 65535 and not -1.
    TextFileReader file("70000 -2147483648 $FFFF 2147483647\n");
    EXPECT_EQ(file.readInt(), 70000);  // not wrapped to 16 bits
    EXPECT_EQ(file.readInt(), -2147483648L);
    EXPECT_EQ(file.readInt(), 65535);
    EXPECT_EQ(file.readInt(), 2147483647);
    EXPECT_FALSE(file.refused());
}

// The reads go on for the full counts even if an earlier one fails; that is harmless, as they then
// give 0 and keep the first fault.
struct FaultCase {
    const char* content;
    int ints;   ///< integers read first
    int reals;  ///< then reals
    int line;
    const char* reason;
};

TEST(TextFileReader, TheFirstBadOrMissingNumberRefusesTheFileAtItsLine) {
    const FaultCase cases[] = {
        {"12x\n", 1, 0, 1, "número impróprio"},
        {"1\n\n1,5\n", 1, 1, 3, "número impróprio"},  // a decimal comma
        {"1\nnan\n", 1, 1, 2, "número impróprio"},
        {"1\n-inf\n", 1, 1, 2, "número impróprio"},
        {"1\n1e5000\n", 1, 1, 2, "número impróprio"},  // beyond the 80-bit range
        {"2147483648\n", 1, 0, 1, "número impróprio"},
        {"1.5\n", 1, 0, 1, "número impróprio"},       // a real where an integer is due
        {"1\n2\n", 1, 2, 3, "falta um número"},       // the file ends before the number
        {"1\n2", 1, 2, 3, "falta um número"},         // ... also without a last line end
        {"1\r2\rx\r", 2, 1, 3, "número impróprio"},   // lone CRs end lines too
        {"\x7f" "ELF\x02\x01", 1, 0, 1, "número impróprio"},
    };
    for (const FaultCase& c : cases) {
        TextFileReader file(c.content);
        for (int i = 0; i < c.ints; ++i) file.readInt();
        for (int i = 0; i < c.reals; ++i) file.readReal();
        // Stops here if there is no fault, since fault() dereferences an optional that would be
        // empty.
        ASSERT_TRUE(file.refused()) << c.content;
        EXPECT_EQ(file.fault().line, c.line) << c.content;
        EXPECT_EQ(file.fault().reason, c.reason) << c.content;
    }
}

TEST(TextFileReader, AfterAFaultEveryReadGivesZeroAndTheFirstFaultStays) {
    TextFileReader file("1\nabc\n3\n");
    EXPECT_EQ(file.readInt(), 1);
    EXPECT_EQ(file.readInt(), 0);
    EXPECT_EQ(file.readInt(), 0);  // the 3 is not read after the fault
    file.refuse("outra coisa");
    EXPECT_EQ(file.fault().line, 2);
    EXPECT_EQ(file.fault().reason, "número impróprio");
}

TEST(FileFaultReport, NamesTheFileAndTheLineWithBracketsShownAsTheyAre) {
    ScriptedConsole console("");
    reportFileFault("[x].txt", {3, "número impróprio"});
    reportFileFault("pasta", {0, "é uma pasta"});
    EXPECT_EQ(console.output(), "* Arquivo [x].txt, linha 3: número impróprio\n* Arquivo pasta: é uma pasta\n");
}

}  // namespace
