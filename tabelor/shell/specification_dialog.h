#pragma once
// Key E: the table specification dialog.

namespace tabelor {

enum class DialogEnd { finished, restart };

/// Asks the number of filters and each filter's specification and targets.
/// restart: the user pressed R; the caller shows the main menu anew.
DialogEnd specifyTable();

}  // namespace tabelor
