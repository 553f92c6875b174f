#pragma once
// Key E: the table specification dialog.

#include "tabelor/model/table.h"

namespace tabelor {

enum class DialogEnd { finished, restart };

/// Asks the number of filters and each filter's specification and targets;
/// clears tableComputed when the table it leaves differs from the computed one.
/// restart: the user pressed R; the caller shows the main menu anew.
DialogEnd specifyTable(FilterTable& table, bool& tableComputed);

}  // namespace tabelor
