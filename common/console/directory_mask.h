#pragma once
// Wildcard masks as users of directory masks expect them: '*' any run of
// characters, '?' one character, case-sensitive; a mask ending in ".*" also
// matches names without a dot ("*.*" matches every name).

#include <string>
#include <string_view>
#include <vector>

namespace directory {

bool maskMatches(std::string_view mask, std::string_view name);

/// A mask may name a folder: "examples/*.txt", "examples/" or an existing folder.
struct MaskParts {
    std::string folder;   ///< "." for the current folder
    std::string pattern;
};
MaskParts splitMask(const std::string& mask);

/// One name of a folder, and whether it is (or leads to) a folder itself.
struct Entry {
    std::string name;
    bool folder = false;
};

/// The entries of the folder that match, sorted by name ("." and ".." included).
std::vector<Entry> matchingEntries(const std::string& mask);

/// The names in as many columns as fit in lineWidth characters, each column as
/// wide as the longest name and two blanks, filled line by line; one name a
/// line where the longest does not leave room for two.
std::vector<std::string> columnLines(const std::vector<std::string>& names, int lineWidth);

/// A name as the listing shows it: control codes as '?', and a byte that is not
/// UTF-8 as the character of its number, so that no name acts on the terminal.
std::string shownName(std::string_view name);

}  // namespace directory
