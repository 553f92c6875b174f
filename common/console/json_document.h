#pragma once
// Machine-readable results: JSON documents whose numbers are 80-bit reals.
//
// nlohmann-json holds the document; its number type is made long double so
// that no value is rounded to double on the way in, and its reader takes
// numbers back with strtold. Its writer, for a number type other than float
// or double, hands the long double to printf's "%g" (which reads a double);
// the one member that writes a real is therefore replaced for this document
// type (below): each real is written in the shortest general form of 21
// significant digits, which reads back as the same long double.

#include "common/numeric/real.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

/// Keys keep the order in which they were set.
using JsonDocument = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                          std::uint64_t, Real>;

template <>
void nlohmann::detail::serializer<JsonDocument>::dump_float(Real x, std::false_type);

/// Significant digits that bring any 80-bit real back to itself.
inline constexpr int jsonRealDigits = 21;

/// The text of a real as the document writes it: 21 significant digits in
/// the C locale, ".0" added where it would read as an integer, "null" where
/// it is not finite.
std::string jsonRealText(Real x);

/// The document, indented by two, with a final line end; saved as every file
/// of the programs is (file_saving.h): false, after its "[*] Erro ao gravar"
/// line, when it could not be written.
bool writeJsonFile(const std::string& path, const JsonDocument& document);
