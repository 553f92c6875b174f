#pragma once
// The start-up banner of sym-approx.

#include <string_view>

namespace sym {

/// The banner's credits and version line (--version shows it too).
inline constexpr std::string_view versionLine =
    "Aproximaçöes racionais simétricas - Versäo 2.1c de 30/07/93 - Precisäo extendida";
/// The version alone, as the JSON files name it.
inline constexpr std::string_view programVersion = "2.1c de 30/07/93";

void writeBanner();

}  // namespace sym
