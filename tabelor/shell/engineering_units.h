#pragma once
// Values in engineering units, as a bench and a parts list read them: five
// significant digits, trailing zeros dropped, and the SI prefix of the power
// of a thousand (4.5046 µF, 6.6527 mH, 50 Ω, 10.7 MHz).

#include "common/numeric/real.h"

#include <string>
#include <string_view>

namespace tabelor {

inline constexpr int engineeringDigits = 5;

/// "4.5046 µF": the value, a blank, its prefix and the unit. Beyond the
/// prefixes from femto (1E-15) to tera (1E12) the mantissa is a power of
/// ten's ("1.2346E-18 F"); 0 is "0 F".
std::string engineeringText(Real value, std::string_view unit, int digits = engineeringDigits);

/// x in fixed notation with at most the given decimals, trailing zeros
/// dropped ("43.4375", "1.5", "50"): attenuations, figures a bench reads.
std::string trimmedDecimal(Real x, int decimals);

/// The same in plain ASCII, for the netlist's comments: u for µ, ohm for Ω.
std::string engineeringAscii(Real value, std::string_view unit, int digits = engineeringDigits);

}  // namespace tabelor
