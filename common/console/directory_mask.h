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

/// The names in the folder that match, sorted by name ("." and ".." included).
std::vector<std::string> matchingNames(const std::string& mask);

/// The 8+3 cell of one name: base right-aligned in 9, '.', extension right-aligned
/// in 3. Empty when the name does not fit the 8+3 form.
std::string entryCell(std::string_view name);

/// A name as the listing shows it: control codes as '?', and a byte that is not
/// UTF-8 as the character of its number, so that no name acts on the terminal.
std::string shownName(std::string_view name);

}  // namespace directory
