#pragma once
// The message lines of the approximation programs.

#include "common/numeric/real.h"

#include <string_view>

namespace shell {

/// "[*] text [*]" on a line (the form the console kit's refusals of typed
/// values take too, from the closing these programs set at start-up).
void writeRefusal(std::string_view text);
/// label, the real in the field realWidth with realDecimals decimals, line end.
void writeRealLine(std::string_view label, Real value);

}  // namespace shell
