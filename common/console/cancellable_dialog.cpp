#include "common/console/cancellable_dialog.h"

#include "common/console/output_channel.h"
#include "common/console/screen.h"

namespace {

int& openDialogs() {
    static int count = 0;
    return count;
}

}  // namespace

OpenDialog::OpenDialog() { ++openDialogs(); }

OpenDialog::~OpenDialog() { --openDialogs(); }

bool insideCancellableDialog() { return openDialogs() > 0; }

void escapePressed() {
    if (insideCancellableDialog()) throw DialogCancelled{};
}

void writeCancelledLine() {
    // The field or question left may stand in the middle of its line.
    if (whereX() > 1) plainOut.endLine();
    highlightOut << "[-] Cancelado (Esc): nada foi alterado";
    highlightOut.endLine();
}
