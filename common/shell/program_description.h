#pragma once
// What a program says about itself on its command line (--help, --version):
// its forms, its options, the environment it reads and the statuses it ends
// with. The environment and the statuses are the suite's, chosen per program.

#include "common/shell/command_line.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// One line of a --help list: a term and its meaning; a '\n' in the meaning
/// starts a continuation line under the meaning's column.
struct HelpEntry {
    std::string term;
    std::string meaning;
};

struct ProgramDescription {
    std::string name;         ///< the executable's name, "tabelor"
    std::string versionLine;  ///< the banner's version line, as the program writes it
    std::vector<std::string> usage;  ///< the command-line forms after the program's name
    std::string summary;      ///< what the program does: paragraphs separated by an empty line
    std::vector<CommandLineOption> options;  ///< the program's own options (--help and --version come with every program)
    bool takesFiles = false;  ///< operands are names of files; else any operand is refused
    std::vector<HelpEntry> environment;
    std::vector<HelpEntry> exitStatuses;
    std::string closing;      ///< the last paragraph (files the program keeps, the manual page)
    /// The program's own rules of its line (values, options that go together):
    /// why it is refused, or "". Called after the suite's own checks of the
    /// words, before those of options that need files.
    std::function<std::string(const ParsedCommandLine&)> checkLine;
};

/// The settings of the graphics and console layers the program reads;
/// detectsDriver: the program detects its graphics driver (FILTER_DRIVER).
std::vector<HelpEntry> environmentSettings(bool detectsDriver);

/// Which of the suite's exit statuses a program can end with.
struct ExitStatusSet {
    bool driverMessage = false;  ///< code 1 has its own message ("Driver" gráfico näo encontrado)
    bool batchMode = false;      ///< 65 / 74: a table of the command line not computed / not written
};
/// No file ends a program (a file it cannot read or write is told), so no status is a file's.
std::vector<HelpEntry> exitStatuses(const ExitStatusSet& set);

/// The description of an approximation program: interactive only (no operand),
/// the suite's settings and statuses.
ProgramDescription approximationProgram(std::string name, std::string_view versionLine, std::string summary);

}  // namespace shell
