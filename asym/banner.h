#pragma once
// The start-up banner of asym-approx.

#include <string_view>

namespace asym {

/// The banner's credits and version line (--version shows it too); at most 80
/// columns, as a longer line would wrap on the console.
inline constexpr std::string_view versionLine =
    "Aproximaçöes assimétricas - Versäo 1.1a de 30/07/93 - Precisäo extendida";
/// The version alone, as the JSON files name it.
inline constexpr std::string_view programVersion = "1.1a de 30/07/93";

/// The program title, its credits and version line and the degree limit.
void writeBanner();

}  // namespace asym
