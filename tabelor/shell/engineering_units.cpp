/*
 * Formats numbers for people: a mantissa of a few significant digits, an SI prefix and a unit.
 * engineeringText() picks the power of a thousand, scales the value, and leaves the digits to
 * trimmedDecimal(); engineeringAscii() rewrites its result in ASCII. The prefix table and the two
 * power limits belong together, since a prefix is found by its distance from the smallest power.
 */
#include "tabelor/shell/engineering_units.h"

#include "common/console/c_locale.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tabelor {

namespace {

constexpr int smallestPrefixPower = -15;
// In steps of a thousand from smallestPrefixPower; the empty entry is at index 5, for power 0.
// Adding a prefix at the front requires lowering smallestPrefixPower by 3.
constexpr std::array<std::string_view, 10> prefixes = {"f", "p", "n", "µ", "m", "", "k", "M", "G", "T"};
constexpr int largestPrefixPower = smallestPrefixPower + 3 * (static_cast<int>(prefixes.size()) - 1);

}  // namespace

std::string trimmedDecimal(Real x, int decimals) {
    // The search below looks for '.', so the number must be printed with the C locale's decimal
    // point and not a comma.
    numbers::CLocaleScope locale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, x);
    std::string text = buffer;
    // Zeros are dropped only after a point: "40.00" becomes "40", while "40" printed without
    // decimals keeps its zero.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

namespace {

/// The decimals that leave digits significant ones in a mantissa below 1000.
int decimalsFor(Real mantissa, int digits) {
    // With 5 digits, 845.139 gets 2 decimals, 39.441 gets 3 and 4.5046 gets 4.
    const int integerDigits = mantissa >= 100 ? 3 : mantissa >= 10 ? 2 : 1;
    return std::max(0, digits - integerDigits);
}

}  // namespace

std::string engineeringText(Real value, std::string_view unit, int digits) {
    const std::string unitText(unit);
    // Zero and non-finite values leave here, as the logarithm below gives no usable power for
    // them.
    if (value == 0 || !std::isfinite(value)) return (value == 0 ? "0" : trimmedDecimal(value, 0)) + " " + unitText;
    const Real magnitude = std::fabs(value);
    // floor, not truncation, keeps the mantissa at 1 or more for small values: for 4.5E-6 the
    // quotient is about -1.78, giving -2 and the power -6.
    int power = 3 * static_cast<int>(std::floor(std::log10(magnitude) / 3));
    if (power < smallestPrefixPower || power > largestPrefixPower) {
        numbers::CLocaleScope locale;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*LE", digits - 1, value);
        return std::string(buffer) + " " + unitText;
    }
    Real mantissa = magnitude / std::pow(Real(10), power);
    // Rounding to the digits may carry a mantissa of 999.996 up to 1000: the next prefix.
    const Real halfLastDigit = Real(0.5) * std::pow(Real(10), -decimalsFor(mantissa, digits));
    // For 999.996 with 5 digits, half the last digit is 0.005 and the sum passes 1000, so it
    // becomes 0.999996 with the next prefix and prints as "1 k". 999.994 stays below. At tera
    // there is no next prefix and the mantissa stays.
    if (mantissa + halfLastDigit >= 1000 && power < largestPrefixPower) {
        power += 3;
        mantissa /= 1000;
    }
    const std::string number = trimmedDecimal(value < 0 ? -mantissa : mantissa, decimalsFor(mantissa, digits));
    return number + " " + std::string(prefixes[(power - smallestPrefixPower) / 3]) + unitText;
}

// Only a unit that is exactly "Ω" is spelled out. µ takes more than one byte in UTF-8, hence the
// replacement by its size.
std::string engineeringAscii(Real value, std::string_view unit, int digits) {
    std::string text = engineeringText(value, unit == "Ω" ? "ohm" : unit, digits);
    const std::string micro = "µ";
    if (const std::size_t at = text.find(micro); at != std::string::npos) text.replace(at, micro.size(), "u");
    return text;
}

}  // namespace tabelor
