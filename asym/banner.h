#pragma once

#include <string_view>

namespace asym {

/// The version line of the banner.
inline constexpr std::string_view programVersion = "1.1a de 30/07/93";

/// The program title, its credits and version line and the degree limit.
void writeBanner();

}  // namespace asym
