// The directory command: a mask, then the matching names in columns as wide
// as the longest of them, folders marked with a trailing '/'.

#include "common/console/directory.h"
#include "common/console/directory_mask.h"
#include "common/console/output_channel.h"
#include "common/console/raw_terminal.h"
#include "common/console/screen.h"
#include "common/console/utf8.h"
#include "common/console/value_input.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace directory {
namespace {

// The programs lay their screens out for 80 columns; a narrower terminal
// takes fewer columns of names.
constexpr int layoutColumns = 80;
constexpr int columnGap = 2;

bool globMatches(std::u32string_view mask, std::u32string_view name) {
    // Iterative match with backtracking to the last '*'.
    size_t m = 0, n = 0, starMask = std::u32string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
            ++m, ++n;
        } else if (m < mask.size() && mask[m] == U'*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::u32string_view::npos) {
            // The last '*' takes one character more and the mask restarts just after it: with
            // "*.b" and "a.b.b" the first ".b" fits but leaves ".b" over, so the '*' grows from
            // "a" to "a.b".
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == U'*') ++m;
    return m == mask.size();
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string padRight(std::string_view text, int width) {
    const int length = utf8::length(text);
    return std::string(text) + std::string(static_cast<size_t>(std::max(width - length, 0)), ' ');
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

bool maskMatches(std::string_view mask, std::string_view name) {
    const std::u32string m = utf8::decode(mask);
    const std::u32string n = utf8::decode(name);
    if (globMatches(m, n)) return true;
    // "NAME.*" also takes the names without an extension.
    if (m.size() >= 2 && m.substr(m.size() - 2) == U".*" && n.find(U'.') == std::u32string::npos)
        return globMatches(std::u32string_view(m).substr(0, m.size() - 2), n);
    return false;
}

// The folder test comes before the split at the slash: "examples" alone lists that folder if it
// exists and is otherwise a pattern for the current one. A mask with a wildcard is not looked up
// as a folder.
MaskParts splitMask(const std::string& mask) {
    if (mask.empty()) return {".", "*.*"};
    if (mask.back() == '/') return {mask, "*.*"};
    if (mask.find_first_of("*?") == std::string::npos && isFolder(mask)) return {mask, "*.*"};
    const size_t slash = mask.rfind('/');
    if (slash == std::string::npos) return {".", mask};
    return {slash == 0 ? "/" : mask.substr(0, slash), mask.substr(slash + 1)};
}

std::vector<Entry> matchingEntries(const std::string& mask) {
    const MaskParts parts = splitMask(mask);
    std::vector<Entry> entries;
    DIR* folder = opendir(parts.folder.c_str());
    if (folder == nullptr) return entries;
    while (const dirent* entry = readdir(folder)) {
        if (!maskMatches(parts.pattern, entry->d_name)) continue;
        // A link to a folder is marked as the folder it leads to: a path goes through it.
        entries.push_back({entry->d_name, isFolder(joined(parts.folder, entry->d_name))});
    }
    closedir(folder);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

std::vector<std::string> columnLines(const std::vector<std::string>& names, int lineWidth) {
    int longest = 0;
    for (const std::string& name : names) longest = std::max(longest, utf8::length(name));
    const int cellWidth = longest + columnGap;
    // The last column needs no gap after it.
    const size_t perLine = static_cast<size_t>(std::max(1, (lineWidth + columnGap) / cellWidth));
    std::vector<std::string> lines;
    for (size_t first = 0; first < names.size(); first += perLine) {
        std::string line;
        const size_t end = std::min(first + perLine, names.size());
        for (size_t i = first; i < end; ++i) line += i + 1 < end ? padRight(names[i], cellWidth) : names[i];
        lines.push_back(line);
    }
    return lines;
}

std::string shownName(std::string_view name) {
    std::u32string characters = utf8::decode(name);
    for (char32_t& c : characters)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) c = U'?';
    return utf8::encode(characters);
}

}  // namespace directory

void listDirectory() {
    lowVideo();
    plainOut.endLine();
    plainOut << "Máscara para diretório: ";
    std::string mask = "*.*";
    editField(mask, whereX(), whereY(), 1);
    plainOut.endLine();
    plainOut.endLine();
    std::vector<std::string> shown;
    for (const directory::Entry& entry : directory::matchingEntries(mask))
        shown.push_back(directory::shownName(entry.name) + (entry.folder ? "/" : ""));
    // The cursor must not wrap: the last column ends before the terminal's edge.
    const int lineWidth = std::min(terminalColumns(), directory::layoutColumns) - 1;
    for (const std::string& line : directory::columnLines(shown, lineWidth)) {
        plainOut << line;
        plainOut.endLine();
    }
}
