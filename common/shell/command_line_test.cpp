// The command-line parser on a table of lines: operands, options, "--", prefixes and refusals.

#include "common/shell/command_line.h"

#include <gtest/gtest.h>

namespace {

using shell::CommandLineOption;

// One row of the table. An empty error means the line must be accepted; with an error set, the
// operands and options of the row are not compared.
struct LineCase {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> operands;
    std::vector<std::pair<std::string, std::string>> options;  ///< name, value
    std::string error;
};

// A program with an option of its own that shares a prefix with --version,
// and one that takes a value.
constexpr CommandLineOption programOptions[] = {
    {"verbose", "", "mais texto"},
    {"output", "ARQUIVO", "escreve em ARQUIVO"},
    {"band", "F0 BW", "uma faixa", false, 2},
};

// Each row is parsed on its own against programOptions, so the answers depend on that table:
// "--ver" is ambiguous only because "verbose" stands beside the standard "version".
TEST(CommandLine, ReadsOperandsOptionsAndRefusals) {
    const LineCase cases[] = {
        {"operands in order", {"a.txt", "b.txt"}, {"a.txt", "b.txt"}, {}, ""},
        {"-- makes the rest operands", {"--", "-x.txt", "--help"}, {"-x.txt", "--help"}, {}, ""},
        {"- alone is an operand", {"-"}, {"-"}, {}, ""},
        {"options after operands", {"a.txt", "--help"}, {"a.txt"}, {{"help", ""}}, ""},
        {"a unique prefix", {"--he", "--vers"}, {}, {{"help", ""}, {"version", ""}}, ""},
        {"the full name beats a longer one", {"--verbose"}, {}, {{"verbose", ""}}, ""},
        {"a value after =", {"--output=t.json"}, {}, {{"output", "t.json"}}, ""},
        {"a value as the next word", {"--out", "-t.json", "a"}, {"a"}, {{"output", "-t.json"}}, ""},
        {"an empty value", {"--output="}, {}, {{"output", ""}}, ""},
        {"a short option", {"-x.txt"}, {}, {}, "opção desconhecida: -x.txt"},
        {"an unknown long option", {"a", "--bogus=1"}, {"a"}, {}, "opção desconhecida: --bogus"},
        {"no name at all", {"--=1"}, {}, {}, "opção desconhecida: --"},
        {"an ambiguous prefix", {"--ver"}, {}, {}, "opção ambígua: --ver (--verbose, --version)"},
        {"a value where none is taken", {"--help=yes"}, {}, {}, "a opção --help não aceita valor"},
        {"a missing value", {"--output"}, {}, {}, "a opção --output exige um valor (ARQUIVO)"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const shell::ParsedCommandLine line = shell::parseCommandLine(programOptions, c.args);
        EXPECT_EQ(line.error, c.error);
        // A refused line is judged by its error text alone; what the parser collected before the
        // refusal, such as "a" before "--bogus=1", is left open.
        if (!c.error.empty()) continue;
        EXPECT_EQ(line.operands, c.operands);
        // The sizes must agree before the loop indexes both lists, so a mismatch ends the test
        // here.
        ASSERT_EQ(line.options.size(), c.options.size());
        for (std::size_t i = 0; i < c.options.size(); ++i) {
            EXPECT_EQ(line.options[i].name, c.options[i].first);
            EXPECT_EQ(line.options[i].value, c.options[i].second);
        }
    }
}

TEST(CommandLine, TheLastValueOfAnOptionCounts) {
    // The same option in both of its forms: "a" is attached by "=", "b" is the next word. The
    // later one must win whichever form it takes.
    const std::vector<std::string> args = {"--output=a", "--output", "b"};
    const shell::ParsedCommandLine line = shell::parseCommandLine(programOptions, args);
    EXPECT_TRUE(line.has("output"));
    EXPECT_FALSE(line.has("verbose"));
    EXPECT_EQ(line.value("output"), "b");
}

// An option of two values takes the next two words (the first may follow
// "="); too few words is its refusal.
TEST(CommandLine, AnOptionOfSeveralValuesTakesTheNextWords) {
    // The first --band takes "10.7M" and "1M", which leaves "a.txt" as an operand. The second
    // takes "1" after "=" and needs one word more, so "-2" is its value despite the dash.
    const std::vector<std::string> args = {"--band", "10.7M", "1M", "a.txt", "--band=1", "-2"};
    const shell::ParsedCommandLine line = shell::parseCommandLine(programOptions, args);
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.operands, std::vector<std::string>{"a.txt"});
    ASSERT_EQ(line.options.size(), 2u);
    EXPECT_EQ(line.options[0].values, (std::vector<std::string>{"10.7M", "1M"}));
    // For an option of several values, value is the first of them.
    EXPECT_EQ(line.options[0].value, "10.7M");
    // Asked by name, the last occurrence answers: the second --band, not options[0].
    EXPECT_EQ(line.values("band"), (std::vector<std::string>{"1", "-2"}));
    // One word follows where two are needed, so the line is refused and not filled with a default.
    const std::vector<std::string> short_ = {"a.txt", "--band", "1"};
    EXPECT_EQ(shell::parseCommandLine(programOptions, short_).error, "a opção --band exige 2 valores (F0 BW)");
}

}  // namespace
