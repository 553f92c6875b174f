// The directory command: a mask, then the matching names in three columns of 8+3.

#include "common/console/directory.h"
#include "common/console/directory_mask.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/utf8.h"
#include "common/console/value_input.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace directory {
namespace {

constexpr int baseWidth = 9;
constexpr int extensionWidth = 3;
constexpr int longestBase = 8;
constexpr int lastColumnBeforeBreak = 30;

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

std::string padLeft(std::string_view text, int width) {
    const int length = utf8::length(text);
    return std::string(static_cast<size_t>(std::max(width - length, 0)), ' ') + std::string(text);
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

MaskParts splitMask(const std::string& mask) {
    if (mask.empty()) return {".", "*.*"};
    if (mask.back() == '/') return {mask, "*.*"};
    if (mask.find_first_of("*?") == std::string::npos && isFolder(mask)) return {mask, "*.*"};
    const size_t slash = mask.rfind('/');
    if (slash == std::string::npos) return {".", mask};
    return {slash == 0 ? "/" : mask.substr(0, slash), mask.substr(slash + 1)};
}

std::vector<std::string> matchingNames(const std::string& mask) {
    const MaskParts parts = splitMask(mask);
    std::vector<std::string> names;
    DIR* folder = opendir(parts.folder.c_str());
    if (folder == nullptr) return names;
    while (const dirent* entry = readdir(folder)) {
        if (maskMatches(parts.pattern, entry->d_name)) names.emplace_back(entry->d_name);
    }
    closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

std::string entryCell(std::string_view name) {
    const size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (utf8::length(base) > longestBase || utf8::length(extension) > extensionWidth) return "";
    return padLeft(base, baseWidth) + "." + padLeft(extension, extensionWidth);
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
    for (const std::string& found : directory::matchingNames(mask)) {
        const std::string name = directory::shownName(found);
        const std::string cell = directory::entryCell(name);
        if (cell.empty()) {
            // Longer than 8+3: the whole name on a line of its own.
            if (whereX() > 1) plainOut.endLine();
            plainOut << name;
            plainOut.endLine();
            continue;
        }
        plainOut << cell;
        if (whereX() > directory::lastColumnBeforeBreak) plainOut.endLine();
    }
    if (whereX() > 1) plainOut.endLine();
}
