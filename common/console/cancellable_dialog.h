#pragma once
// Backing out of a dialog: Esc in a field, a line, a yes/no question or a
// single-key choice leaves the whole dialog (a command's questions, a
// listing) that asked it, and whatever the dialog changed is put back as it
// was when it began.
//
// The readers call escapePressed() on Esc. Inside a dialog run by
// runCancellable it raises DialogCancelled, which the innermost dialog open
// catches: it restores the state it was given, writes one line and returns.
// Outside any dialog (a menu's keys) Esc is ignored there as it always was,
// so the menus keep their own Esc.

#include <tuple>
#include <utility>

/// What the readers raise on Esc inside a dialog; runCancellable catches it.
struct DialogCancelled {};

/// Esc was pressed where a value or an answer is asked: leaves the open dialog
/// (throws DialogCancelled); outside any dialog, returns and Esc is ignored.
void escapePressed();

/// Whether a dialog is open, so that Esc leaves it.
bool insideCancellableDialog();

/// The line that tells a dialog left by Esc: "[-] Cancelado (Esc): nada foi
/// alterado", on a line of its own.
void writeCancelledLine();

/// While it lives, Esc leaves (the innermost dialog open).
class OpenDialog {
public:
    OpenDialog();
    ~OpenDialog();
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;
};

/// Runs dialog() with Esc leaving it. Each state given is copied first; on Esc
/// every one is put back as it was, the line says so, and the result is false.
/// True when the dialog ran to its end.
template <class Dialog, class... State>
bool runCancellable(Dialog&& dialog, State&... state) {
    const std::tuple<State...> before{state...};
    try {
        const OpenDialog open;
        std::forward<Dialog>(dialog)();
        return true;
    } catch (const DialogCancelled&) {
        std::apply([&](const State&... saved) { ((state = saved), ...); }, before);
        writeCancelledLine();
        return false;
    }
}
