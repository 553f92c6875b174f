// Real to text: the fixed, the 23-character scientific and the compact forms.
//
// No floating-point traps are suspended here, unlike where numbers are parsed
// (strtold overflows and underflows): the GNU C library converts a finite
// 80-bit real to decimal with integer arithmetic, and its floating-point
// instructions only load, store, take the absolute value and compare
// unordered, none of which raises an exception for a finite value. Suspending
// the traps would cost half as much as the conversion itself: each change of
// the x87 exception masks takes about two hundred cycles. The tests check that
// no formatting raises a flag.

#include "common/console/c_locale.h"
#include "common/console/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace numbers {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace numbers

namespace {

constexpr int scientificWidth = 23;
constexpr std::size_t exponentDigits = 4;

std::string rightAligned(std::string_view text, int width) {
    std::string aligned;
    const std::size_t blanks = static_cast<std::size_t>(std::max(width, 0));
    aligned.reserve(std::max(blanks, text.size()));
    if (text.size() < blanks) aligned.append(blanks - text.size(), ' ');
    aligned.append(text);
    return aligned;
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
    // A zero of either sign shows as zero, without a minus.
    if (x == 0) x = 0;
    char buffer[64];
    // printf rounds the 15th significant digit to nearest.
    const int size = std::snprintf(buffer, sizeof buffer, "%.14LE", x);
    const std::string_view printed(buffer, static_cast<std::size_t>(size));
    const std::size_t e = printed.find('E');
    const std::string_view exponent = printed.substr(e + 2);
    std::string text;
    text.reserve(scientificWidth);
    if (!(x < 0)) text += ' ';
    text.append(printed.substr(0, e));
    text += 'E';
    text += printed[e + 1];
    text.append(exponentDigits - std::min(exponent.size(), exponentDigits), '0');
    text.append(exponent);
    return text;
}

std::string formatFixed(Real x, int width, int decimals) {
    if (!std::isfinite(x)) return rightAligned(nonFinite(x), width);
    numbers::CLocaleScope locale;
    if (x == 0) x = 0;
    char buffer[128];
    const int size = std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, x);
    if (size >= 0 && static_cast<std::size_t>(size) < sizeof buffer)
        return rightAligned(std::string_view(buffer, static_cast<std::size_t>(size)), width);
    // Values of hundreds of digits: rare, so a second pass with the exact size.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", decimals, x);
    text.resize(static_cast<std::size_t>(size));
    return rightAligned(text, width);
}

std::string formatCompact(Real x) {
    if (!std::isfinite(x)) return nonFinite(x);
    const std::string scientific = formatScientific(x);
    std::string_view text = scientific;
    if (text[0] == ' ') text.remove_prefix(1);
    const std::size_t p = text.find('E');
    std::string_view mantissa = text.substr(0, p);
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.remove_suffix(1);
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.remove_suffix(1);
    std::size_t i = p + 2;
    while (i < text.size() && text[i] == '0') ++i;
    std::string compact(mantissa);
    if (i < text.size()) {
        compact += 'E';
        compact += text[p + 1];
        compact.append(text.substr(i));
    }
    return compact;
}
