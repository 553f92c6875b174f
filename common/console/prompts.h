#pragma once
// The small forms every dialog of the programs is built from: a line of text,
// and a label followed by the editor of a value.

#include "common/console/real.h"

#include <cstdint>
#include <string_view>

/// The text on highlightOut (brackets switch the highlight), then a line end.
void writeLine(std::string_view text);

/// The label on plainOut, then the value's editor with the current value as default.
void promptReal(std::string_view label, Real& value);
void promptInt(std::string_view label, std::int16_t& value);
void promptYesNo(std::string_view label, bool& value);
