#pragma once
// The small forms every dialog of the programs is built from: a line of text,
// a label followed by the editor of a value, and the refusal of a typed value
// that the program cannot take, with its reason.

#include "common/numeric/real.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// The text on highlightOut (brackets switch the highlight), then a line end.
void writeLine(std::string_view text);

/// The label on plainOut, then the value's editor with the current value as default.
void promptReal(std::string_view label, Real& value);
void promptInt(std::string_view label, std::int16_t& value);
void promptYesNo(std::string_view label, bool& value);

/// Why a typed value cannot be taken: empty when it can.
template <class T>
using ValueCheck = std::function<std::string(const T&)>;

/// What a program closes its "[*] " lines with: nothing in tabelor and
/// multiband-approx, " [*]" in sym-approx and asym-approx. Set at start-up.
void setRefusalClosing(std::string_view closing);

/// "[*] ", the reason and the program's closing on highlightOut, then a line end.
void writeRefusal(std::string_view reason);

/// Runs ask (a prompt and the editor of its value) until reason has nothing to
/// say against what was typed; each refusal is written first, and the refused
/// value stays as the default of the question asked again.
void askUntilAccepted(const std::function<void()>& ask, const std::function<std::string()>& reason);

/// promptReal and promptInt asked again while check refuses the value.
void promptReal(std::string_view label, Real& value, const ValueCheck<Real>& check);
void promptInt(std::string_view label, std::int16_t& value, const ValueCheck<std::int16_t>& check);
