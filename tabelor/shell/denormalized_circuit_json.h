#pragma once
// The denormalized circuit of a filter in the JSON table (batch mode with a
// response on the command line): its response, form and frequencies in Hz,
// its elements in H and F with their places, its certificate and, with
// standard values, the rounded values and what they reach.

#include "common/console/json_document.h"
#include "tabelor/model/state.h"
#include "tabelor/model/table.h"

namespace tabelor {

JsonDocument denormalizedJson(const TableItem& item, const Parameters& params, const DenormalizationSettings& settings);

}  // namespace tabelor
