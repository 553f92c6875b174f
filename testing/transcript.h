#pragma once
// What a program's transcript shows, read as text: the visible lines without
// colour sequences, the text a highlighted line shows, counts and numbers in it.

#include "common/numeric/real.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// What a non-terminal transcript shows of a highlightOut text: no brackets.
inline std::string shownText(std::string_view highlighted) {
    std::string shown;
    for (char c : highlighted) {
        if (c != '[' && c != ']') shown += c;
    }
    return shown;
}

/// The transcript without colour sequences and carriage returns, split at line feeds.
inline std::vector<std::string> visibleLines(const std::string& output) {
    std::string text;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\x1b' && i + 1 < output.size() && output[i + 1] == '[') {
            i += 2;
            while (i < output.size() && !(output[i] >= '@' && output[i] <= '~')) ++i;
            continue;
        }
        if (output[i] != '\r') text += output[i];
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

inline int countLines(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& line : lines) n += line.find(part) != std::string::npos;
    return n;
}

inline bool hasLine(const std::vector<std::string>& lines, const std::string& part) {
    return countLines(lines, part) > 0;
}

/// The real printed after a label in a program transcript ("[-] Cte: " etc.).
inline Real realAfter(const std::string& text, const std::string& label, size_t from = 0) {
    const size_t at = text.find(label, from);
    if (at == std::string::npos) return NAN;
    return std::strtold(text.c_str() + at + label.size(), nullptr);
}

/// The roots of the listing that follows the last heading in text: the
/// "- x( 1)=" … lines (letter x, or w in asym-approx) up to the next "#" mark,
/// each as its real and imaginary part.
struct ListedRoot {
    Real re = 0, im = 0;
};
inline std::vector<ListedRoot> listedRoots(const std::string& text, const std::string& heading, char letter) {
    std::vector<ListedRoot> roots;
    const size_t at = text.rfind(heading);
    if (at == std::string::npos) return roots;
    const size_t end = text.find('#', at);
    for (int i = 1;; ++i) {
        char label[32];
        std::snprintf(label, sizeof label, "- %c(%2d)=", letter, i);
        const size_t line = text.find(label, at);
        if (line == std::string::npos || line > end) return roots;
        char* next = nullptr;
        ListedRoot r;
        r.re = std::strtold(text.c_str() + line + std::string_view(label).size(), &next);
        r.im = std::strtold(next, nullptr);
        roots.push_back(r);
    }
}

inline int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace testing_support
