#pragma once
// The command line of the four programs, read the way GNU tools read theirs:
// long options from a per-program table (--name, --name=VALUE or --name VALUE,
// a unique prefix standing for the name), "--" ending the options, and every
// other word an operand, in order. Options may come before or after operands.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// One long option of a program. A program's table lists its own options; the
/// parser adds --help and --version (standardOptions) to every table.
struct CommandLineOption {
    std::string_view name;         ///< without the leading "--"
    std::string_view valueName;    ///< empty: takes no value; else its name in --help (--name=VALUE)
    std::string_view description;  ///< its line in --help, in Portuguese
    bool needsFiles = false;       ///< means something only with file names (refused without)
    /// Values it takes: more than one are the next words (--name V1 V2, or
    /// --name=V1 V2); valueName then names them all ("F0 BW").
    int valueCount = 1;
};

/// --help and --version, which every program answers.
std::span<const CommandLineOption> standardOptions();

/// An option as given: its table name (a prefix given is completed) and its value.
struct GivenOption {
    std::string name;
    std::string value;                ///< its first value
    std::vector<std::string> values;  ///< all of them, in order
};

struct ParsedCommandLine {
    std::vector<GivenOption> options;   ///< in the order given
    std::vector<std::string> operands;  ///< in the order given, "--" left out
    /// Empty for a valid line; else the refusal of the first bad word, one line
    /// without the program's name ("opção desconhecida: --x").
    std::string error;

    bool has(std::string_view name) const;
    /// The value of the last occurrence of an option (empty when not given).
    std::string value(std::string_view name) const;
    /// Every value of the last occurrence of an option (none when not given).
    std::vector<std::string> values(std::string_view name) const;
};

/// Reads the arguments (without the program's name) against the program's
/// options and the standard ones. A word that starts with "-" and is not "-"
/// alone is an option until "--"; every short option is unknown.
ParsedCommandLine parseCommandLine(std::span<const CommandLineOption> options, std::span<const std::string> args);

}  // namespace shell
