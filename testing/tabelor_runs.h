#pragma once
// Helpers of the end-to-end tests of tabelor: running it on a script of keys
// in a scratch folder, and reading its transcript as visible lines.

#include "testing/run_program.h"
#include "testing/transcript.h"

#include <string>
#include <vector>

namespace tabelor_test {

using testing_support::countLines;
using testing_support::hasLine;
using testing_support::visibleLines;

inline constexpr const char* esc = "\x1b";

/// A specification file of one fifth-order Cauer filter (one zero at the origin
/// and one at infinity, 1 dB / 40 dB, the starting targets).
inline const std::string cauerSpecification =
    "1 filtros\n"
    " n        Amax/min px/y fx/y\n"
    " 5    1.0000000000    1  1 -1\n"
    "     40.0000000000    1  1 -1\n";

struct Transcript {
    int exitStatus;
    std::vector<std::string> lines;
};

/// Runs tabelor in dir with the keys as its input ("\n" is Enter).
inline Transcript runTabelor(const std::string& keys, const testing_support::ScratchDir& dir,
                      std::vector<std::string> args = {}) {
    testing_support::RunOptions options;
    options.workingDirectory = dir.path();
    options.args = std::move(args);
    options.env["NO_COLOR"] = "1";
    const auto run = testing_support::runProgram("tabelor", keys, options);
    return {run.exitStatus, visibleLines(run.output)};
}

/// Keys for the five main values of one filter in the filter specification dialog.
inline std::string filterKeys(const std::string& order, const std::string& amin, const std::string& amax,
                              const std::string& originZeros, const std::string& infinityZeros) {
    return order + "\n" + amin + "\n" + amax + "\n" + originZeros + "\n" + infinityZeros + "\n";
}

}  // namespace tabelor_test

namespace tabelor_test {

/// The menu lines right above the last "#" prompt that follows a menu.
inline std::vector<std::string> lastMenu(const std::vector<std::string>& lines) {
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i] != "#" || i == 0 || lines[i - 1].rfind("- ", 0) != 0) continue;
        std::size_t first = i;
        while (first > 0 && lines[first - 1].rfind("- ", 0) == 0) --first;
        return {lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(i)};
    }
    return {};
}

}  // namespace tabelor_test
