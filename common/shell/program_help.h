#pragma once
// The start of every program: its command line read against its description,
// --help and --version answered, a bad line refused (status 64, EX_USAGE),
// before the console or the graphics layer is touched.

#include "common/shell/command_line.h"
#include "common/shell/program_description.h"

#include <iosfwd>
#include <span>
#include <string>

namespace shell {

/// "Uso: ...", what the program does, its options, environment and exit
/// statuses, at most 80 columns a line.
void writeHelp(const ProgramDescription& program, std::ostream& out);
/// "NAME (PACKAGE) VERSION" of this build, then the banner's version line.
void writeVersion(const ProgramDescription& program, std::ostream& out);

/// The build's package name and version, as CMake's project sets them.
std::string_view suitePackage();
std::string_view suiteVersion();

/// What the start of a program does with its command line.
struct StartRequest {
    int exitStatus = -1;      ///< 0 or more: end now with it (help, version or a refusal written)
    ParsedCommandLine line;   ///< otherwise: the options and operands to run with
    bool endNow() const { return exitStatus >= 0; }
};

/// --help or --version (the first given) is answered on out with status 0; a
/// refused line (an unknown option, an operand where the program takes none)
/// is one line on err, "NAME: why (NAME --help ...)", with status 64.
StartRequest readCommandLine(const ProgramDescription& program, std::span<const std::string> args,
                             std::ostream& out, std::ostream& err);
/// The same on main's arguments, standard output and standard error.
StartRequest readCommandLine(const ProgramDescription& program, int argc, char** argv);

}  // namespace shell
