#pragma once
// The console kit knows nothing of pictures. A layer that shows one in place
// of the text screen (the graphics layer) installs these hooks when it is
// opened, and the kit calls them at the moments a picture on screen must
// follow the terminal: before a key is awaited, after a resize, after a
// resume, and when the screen goes back to text mode. A hook not installed
// does nothing.

namespace pictureHooks {

struct Hooks {
    /// A key is about to be awaited: show what was drawn so far.
    void (*keyAwaited)() = nullptr;
    /// The window changed size while a key was awaited: fit the picture to it.
    void (*windowResized)() = nullptr;
    /// The program was resumed after a suspension and the shell wrote over the
    /// screen: show the picture anew. False when no picture is on screen (the
    /// kit then shows the line being answered again).
    bool (*resumed)() = nullptr;
    /// Back to text mode (textMode80, and so every end with a message): leave the picture.
    void (*textMode)() = nullptr;
    /// Text mode is back and the screen clear: what happened while the picture
    /// was shown (a picture that could not be saved) can be told now.
    void (*textShown)() = nullptr;
};

/// Installs the hooks; returns the ones installed before.
Hooks install(const Hooks& hooks);

// The kit's side: each calls the installed hook.
void keyAwaited();
void windowResized();
bool resumed();
void textMode();
void textShown();

}  // namespace pictureHooks
