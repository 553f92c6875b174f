/*
 * Keeps one process-wide set of function pointers and forwards each notification to it when the
 * pointer is set; install replaces the whole set at once.
 */
#include "common/console/picture_hooks.h"

namespace pictureHooks {
namespace {

Hooks installed;

}  // namespace

Hooks install(const Hooks& hooks) {
    const Hooks previous = installed;
    installed = hooks;
    return previous;
}

void keyAwaited() {
    if (installed.keyAwaited) installed.keyAwaited();
}

void windowResized() {
    if (installed.windowResized) installed.windowResized();
}

// Without a hook the answer is false, as when no picture is shown.
bool resumed() { return installed.resumed && installed.resumed(); }

void textMode() {
    if (installed.textMode) installed.textMode();
}

void textShown() {
    if (installed.textShown) installed.textShown();
}

}  // namespace pictureHooks
