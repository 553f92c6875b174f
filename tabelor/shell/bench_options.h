#pragma once
// tabelor's command-line options for the bench: the response each table's
// ladders are transformed to in batch mode (--lowpass F, --highpass F,
// --bandpass F0 BW, --bandstop F0 BW, in hertz with k, M or G if wanted),
// their impedance, form and standard values, and --order AMAX AMIN WS.

#include "common/numeric/real.h"
#include "common/shell/command_line.h"
#include "tabelor/approx/filter_order.h"
#include "tabelor/model/state.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabelor {

/// A frequency or resistance as typed: a number in the C decimal syntax,
/// optionally followed by k, M or G (10³, 10⁶, 10⁹), from 1E-60 to 1E+60 (so
/// that every element of a circuit, its scales of the prototype's times
/// frequencies and impedances, stays far inside the reals); nothing when it
/// is not one.
std::optional<Real> parseBenchValue(std::string_view text);

/// Why the line's bench options cannot be taken (a bad value, options that do
/// not go together), "" when they can: one line, for the usage refusal.
std::string benchOptionsProblem(const shell::ParsedCommandLine& line);

/// The denormalization the line asks of batch mode (denormalize false when it
/// names no response); for a line benchOptionsProblem accepts.
DenormalizationSettings benchSettings(const shell::ParsedCommandLine& line);

/// --order's request (Cauer, even orders as the table's default); for a line benchOptionsProblem accepts.
OrderRequest orderRequestOf(const shell::ParsedCommandLine& line);

/// The impedance batch mode uses without --impedance.
inline constexpr Real defaultBenchImpedance = 50;

}  // namespace tabelor
