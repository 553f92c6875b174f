#pragma once
// Number texts in the C locale, whatever the user's.

#include "common/numeric/real.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The shortest form of x: 1, 0, -1.1, 5E-1, 1E+3, 1E-13, 1.23456E+2.
std::string formatCompact(Real x);
/// Fixed notation with the given decimals, right-aligned in width (wider if it does not fit).
std::string formatFixed(Real x, int width, int decimals);
/// 23 characters: sign position, one digit, '.', 14 digits, 'E', exponent sign, 4 digits.
std::string formatScientific(Real x);

/// Parses one real in the decimal syntax (sign, digits with optional '.', optional
/// exponent); leading blanks skipped, nothing may follow. On failure returns false
/// and sets errorPos to the 1-based position of the first character that does not fit
/// (for an empty or blank text, the position just after it). Values beyond the range
/// of the 80-bit real are refused.
bool parseReal(std::string_view text, Real& value, int& errorPos);
/// The same for a 16-bit integer: sign and decimal digits, or '$' and hexadecimal
/// digits; up to 32 bits read, the low 16 kept.
bool parseInt(std::string_view text, std::int16_t& value, int& errorPos);
