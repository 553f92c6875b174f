#pragma once
// The start-up banner of sym-approx.

#include <string_view>

namespace sym {

/// The version line of the banner.
inline constexpr std::string_view programVersion = "2.1c de 30/07/93";

void writeBanner();

}  // namespace sym
