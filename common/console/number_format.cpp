// Real to text: the fixed, the 23-character scientific and the compact forms.

#include "common/console/c_locale.h"
#include "common/console/console.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace numbers {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace numbers

namespace {

constexpr int scientificWidth = 23;
constexpr int exponentDigits = 4;

std::string rightAligned(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// Only reachable without traps (tests, or a caller that disabled them).
std::string nonFinite(Real x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Inf" : "+Inf";
}

}  // namespace

std::string formatScientific(Real x) {
    if (!std::isfinite(x)) return rightAligned(nonFinite(x), scientificWidth);
    numbers::CLocaleScope locale;
    numbers::QuietFloatingPoint quiet;
    // A zero of either sign shows as zero, without a minus.
    if (x == 0) x = 0;
    char mantissa[64];
    // printf rounds the 15th significant digit to nearest.
    std::snprintf(mantissa, sizeof mantissa, "%.14LE", x);
    std::string text = mantissa;
    const size_t e = text.find('E');
    const char exponentSign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    exponent.insert(0, static_cast<size_t>(exponentDigits) - std::min<size_t>(exponent.size(), exponentDigits), '0');
    std::string result = (x < 0 ? "" : " ") + text.substr(0, e) + 'E' + exponentSign + exponent;
    return result;
}

std::string formatFixed(Real x, int width, int decimals) {
    if (!std::isfinite(x)) return rightAligned(nonFinite(x), width);
    numbers::CLocaleScope locale;
    numbers::QuietFloatingPoint quiet;
    if (x == 0) x = 0;
    char buffer[128];
    const int size = std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, x);
    std::string text;
    if (size >= 0 && static_cast<size_t>(size) < sizeof buffer) {
        text = buffer;
    } else {
        // Values of hundreds of digits: rare, so a second pass with the exact size.
        text.resize(static_cast<size_t>(size) + 1);
        std::snprintf(text.data(), text.size(), "%.*Lf", decimals, x);
        text.resize(static_cast<size_t>(size));
    }
    return rightAligned(text, width);
}

std::string formatCompact(Real x) {
    std::string text = formatScientific(x);
    if (text.empty() || !std::isfinite(x)) return text.substr(text.find_first_not_of(' '));
    if (text[0] == ' ') text.erase(0, 1);
    const size_t p = text.find('E');
    size_t i = p + 2;
    while (i < text.size() && text[i] == '0') ++i;
    std::string exponent;
    if (i < text.size()) exponent = std::string("E") + text[p + 1] + text.substr(i);
    std::string mantissa = text.substr(0, p);
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    return mantissa + exponent;
}
