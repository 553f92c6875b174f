/*
 * Turns a program description into its help and version texts and decides, before the program
 * starts, whether it should run at all. readCommandLine parses the words, then goes through its
 * checks in a fixed order and returns at the first that settles the matter, with an exit status
 * set. If none does, the status stays negative and the parsed line is handed on for the run. The
 * streams are parameters; the overload for main supplies the standard ones.
 */
#include "common/shell/program_help.h"

#include "common/console/utf8.h"

#include <sysexits.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <sstream>

// FILTER_SUITE_PACKAGE and FILTER_SUITE_VERSION come from the build (CMake's project).

namespace shell {

namespace {

constexpr int termIndent = 2;
constexpr int termGap = 2;

/// A titled list: each term padded to the longest, its meaning beside it and
/// the meaning's continuation lines under the meaning.
void writeList(std::ostream& out, std::string_view title, const std::vector<HelpEntry>& entries) {
    // An empty list leaves out its title too.
    if (entries.empty()) return;
    int width = 0;
    // Measured with utf8::length and not in bytes, since an accented letter takes more than one
    // byte and would shift the column.
    for (const HelpEntry& e : entries) width = std::max(width, utf8::length(e.term));
    // Indent, longest term and gap together: with FILTER_GRAPHICS, 15 characters, continuation
    // lines start after 2 + 15 + 2 = 19 spaces.
    const std::string continuation(termIndent + width + termGap, ' ');
    out << '\n' << title << ":\n";
    for (const HelpEntry& e : entries) {
        // Pads to the same column: TERM, 4 characters beside a longest of 15, is followed by 11 +
        // 2 = 13 spaces.
        out << std::string(termIndent, ' ') << e.term << std::string(width - utf8::length(e.term) + termGap, ' ');
        std::istringstream meaning(e.meaning);
        std::string line;
        for (bool first = true; std::getline(meaning, line); first = false) out << (first ? "" : continuation) << line << '\n';
    }
}

std::vector<HelpEntry> optionEntries(const ProgramDescription& program) {
    std::vector<HelpEntry> entries;
    auto add = [&](const CommandLineOption& option) {
        std::string term = "--" + std::string(option.name);
        // Several values are shown as separate words, a single one after "=": "--band F0 BW", but
        // "--output=ARQUIVO".
        if (!option.valueName.empty()) term += (option.valueCount > 1 ? " " : "=") + std::string(option.valueName);
        entries.push_back({term, std::string(option.description)});
    };
    // The program's own options come first, the ones shared by all programs after them.
    for (const CommandLineOption& option : program.options) add(option);
    for (const CommandLineOption& option : standardOptions()) add(option);
    if (program.takesFiles)
        entries.push_back({"--", "fim das opções: o que segue é nome de arquivo, mesmo que\ncomece por \"-\""});
    return entries;
}

void refuse(const ProgramDescription& program, const std::string& why, std::ostream& err) {
    err << program.name << ": " << why << " (" << program.name << " --help mostra o uso)\n";
}

}  // namespace

std::string_view suitePackage() { return FILTER_SUITE_PACKAGE; }
std::string_view suiteVersion() { return FILTER_SUITE_VERSION; }

void writeHelp(const ProgramDescription& program, std::ostream& out) {
    for (std::size_t i = 0; i < program.usage.size(); ++i)
        out << (i == 0 ? "Uso: " : "  ou: ") << program.name << ' ' << program.usage[i] << '\n';
    out << program.summary << '\n';
    writeList(out, "Opções", optionEntries(program));
    writeList(out, "Ambiente", program.environment);
    writeList(out, "Códigos de término", program.exitStatuses);
    if (!program.closing.empty()) out << '\n' << program.closing << '\n';
}

void writeVersion(const ProgramDescription& program, std::ostream& out) {
    out << program.name << " (" << suitePackage() << ") " << suiteVersion() << '\n' << program.versionLine << '\n';
}

StartRequest readCommandLine(const ProgramDescription& program, std::span<const std::string> args,
                             std::ostream& out, std::ostream& err) {
    StartRequest request;
    request.line = parseCommandLine(program.options, args);
    const ParsedCommandLine& line = request.line;
    // A parse error outranks help: "--help --bogus" is refused, because the whole line is parsed
    // before any option is acted on.
    if (!line.error.empty()) {
        refuse(program, line.error, err);
        request.exitStatus = EX_USAGE;
        return request;
    }
    // Help is answered before the operands are checked, so "--help x" works even where operands
    // are refused. Options are in the order given, so the first of the two wins.
    for (const GivenOption& option : line.options) {
        if (option.name != "help" && option.name != "version") continue;
        // Output that cannot be written (a full disk, say) is a failed file
        // write: the system's error number, as everywhere in the suite.
        errno = 0;
        if (option.name == "help") writeHelp(program, out);
        else writeVersion(program, out);
        // Buffered text may fail only when it is really written; without the flush the test below
        // could report success too early.
        out.flush();
        // A failed stream need not set errno, so EIO stands in and the status is never 0 on
        // failure.
        request.exitStatus = out ? EX_OK : (errno != 0 ? errno : EIO);
        return request;
    }
    if (!program.takesFiles && !line.operands.empty()) {
        refuse(program, "operando inesperado: " + line.operands.front(), err);
        request.exitStatus = EX_USAGE;
        return request;
    }
    // The program's own rules first: a value that took the file's place says so.
    if (program.checkLine) {
        // An empty answer from the program's check means the line is accepted.
        if (const std::string why = program.checkLine(line); !why.empty()) {
            refuse(program, why, err);
            request.exitStatus = EX_USAGE;
            return request;
        }
    }
    // Checked in the order of the program's table, not of the command line, so with two such
    // options the one declared first is named.
    for (const CommandLineOption& option : program.options) {
        if (option.needsFiles && line.operands.empty() && line.has(option.name)) {
            refuse(program, "a opção --" + std::string(option.name) + " pede arquivos de especificações", err);
            request.exitStatus = EX_USAGE;
            return request;
        }
    }
    // exitStatus is still −1 here, so endNow() is false and the program goes on with the parsed
    // line.
    return request;
}

StartRequest readCommandLine(const ProgramDescription& program, int argc, char** argv) {
    // Skips the program's name; with argc 0 the start moves by 0 and the range is empty instead of
    // running backwards.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    return readCommandLine(program, args, std::cout, std::cerr);
}

}  // namespace shell
