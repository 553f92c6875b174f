// Text to number in the decimal syntax of the programs' input fields and files.
// Only this syntax is accepted (no hexadecimal floats, no inf or nan), and the
// decimal point is '.' whatever the user's locale.

#include "common/console/c_locale.h"
#include "common/console/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr std::int64_t largestInt32 = 2147483647;
constexpr std::uint64_t largestUint32 = 0xFFFFFFFFu;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

size_t skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

// Positions are 1-based; index i is position i + 1.
bool failAt(size_t index, int& errorPos) {
    errorPos = static_cast<int>(index) + 1;
    return false;
}

// Keeps the low 16 bits of a 32-bit result, as the fields do.
std::int16_t low16(std::uint64_t bits) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFFu)); }

}  // namespace

bool parseReal(std::string_view text, Real& value, int& errorPos) {
    size_t i = skipBlanks(text);
    if (i == text.size()) return failAt(text.size(), errorPos);
    const size_t start = i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    bool anyDigit = false;
    bool anyMantissa = false;
    while (i < text.size() && isDigit(text[i])) ++i, anyDigit = anyMantissa = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        anyMantissa = true;
        while (i < text.size() && isDigit(text[i])) ++i, anyDigit = true;
    }
    if (!anyMantissa) return failAt(i, errorPos);
    size_t exponentStart = std::string_view::npos;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        exponentStart = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size() || !isDigit(text[i])) return failAt(i, errorPos);
        while (i < text.size() && isDigit(text[i])) ++i;
    }
    if (i < text.size()) return failAt(i, errorPos);

    if (!anyDigit) {
        // A lone point (with a sign or an exponent) is a zero.
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    std::string number(text.substr(start, i - start));
    numbers::QuietFloatingPoint quiet;
    errno = 0;
    const Real converted = strtold_l(number.c_str(), nullptr, numbers::cLocale());
    if (errno == ERANGE && std::isinf(converted)) {
        // Beyond the range of the 80-bit real: the exponent (or the digits) is at fault.
        return failAt(exponentStart != std::string_view::npos ? exponentStart : start, errorPos);
    }
    value = converted;
    return true;
}

bool parseInt(std::string_view text, std::int16_t& value, int& errorPos) {
    size_t i = skipBlanks(text);
    if (i == text.size()) return failAt(text.size(), errorPos);
    std::uint64_t bits = 0;
    if (text[i] == '$') {
        ++i;
        if (i == text.size() || hexValue(text[i]) < 0) return failAt(i, errorPos);
        for (; i < text.size() && hexValue(text[i]) >= 0; ++i) {
            bits = bits * 16 + static_cast<std::uint64_t>(hexValue(text[i]));
            if (bits > largestUint32) return failAt(i, errorPos);
        }
    } else {
        bool negative = false;
        if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
        if (i == text.size() || !isDigit(text[i])) return failAt(i, errorPos);
        const std::int64_t limit = negative ? largestInt32 + 1 : largestInt32;
        std::int64_t magnitude = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            magnitude = magnitude * 10 + (text[i] - '0');
            if (magnitude > limit) return failAt(i, errorPos);
        }
        bits = static_cast<std::uint64_t>(negative ? -magnitude : magnitude);
    }
    if (i < text.size()) return failAt(i, errorPos);
    value = low16(bits);
    return true;
}
