// The one-line field editor: an editable default, overwrite mode by default,
// the first printable key replacing the whole default.
//
// On a terminal (keys and screen) the field is redrawn after every key in a
// window that scrolls with the cursor. Otherwise (a script of keys, or output
// to a transcript) the keys are applied without cursor movement, and the field
// shows its default and, when the keys changed it, the final text once.

#include "common/console/cancellable_dialog.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/raw_terminal.h"
#include "common/console/screen.h"
#include "common/console/screen_writer.h"
#include "common/console/terminal.h"
#include "common/console/utf8.h"
#include "common/console/value_input.h"

#include <algorithm>

namespace {

constexpr int layoutColumns = 80;
constexpr int highlightColour = 14;
constexpr int defaultColour = 7;
constexpr size_t maximumLength = 255;
constexpr int lastCursorStep = 255;  // the cursor advances while below this

struct EditorState {
    std::u32string text;
    int cursor = 1;       // c, 1-based
    int firstVisible = 1; // f
    bool insertMode = false;
    bool firstKey = true;
};

// The window width: the layout assumes 80 columns (nothing reaches column 80);
// a narrower terminal clips the window to its own width. The screen layer
// wraps the cursor at the terminal's width, so x is where the field really starts.
int windowWidth(int x) {
    const int columns = terminalColumns();
    const int layoutEnd = std::min(columns, layoutColumns);
    return x < layoutEnd ? layoutEnd - x : std::max(columns - x, 1);
}

// The field's text in yellow, then back to light grey, as highlightOut shows
// "[text]"; but a bracket typed in the text is shown, not taken as a switch.
void showHighlighted(const std::string& text) {
    setTextColor(highlightColour);
    plainOut << text;
    setTextColor(defaultColour);
}

// The line is kept as the prompt and this drawing only (see screen.h).
void show(const EditorState& state, int x, int width, int y, screen::LineMark prompt) {
    screen::rewindLine(prompt);
    gotoXY(x, y);
    const size_t from = static_cast<size_t>(state.firstVisible - 1);
    std::u32string visible = from < state.text.size() ? state.text.substr(from, static_cast<size_t>(width)) : U"";
    showHighlighted(utf8::encode(visible));
    clearToEndOfLine();
    gotoXY(x + state.cursor - state.firstVisible, y);
}

void actOnExtended(EditorState& state, int scanCode) {
    const int length = static_cast<int>(state.text.size());
    switch (scanCode) {
    case keys::scanHome: state.cursor = 1; break;
    case keys::scanLeft:
        if (state.cursor > 1) --state.cursor;
        break;
    case keys::scanRight:
        if (state.cursor <= length && state.cursor < lastCursorStep) ++state.cursor;
        break;
    case keys::scanEnd: state.cursor = length + 1; break;
    case keys::scanInsert: state.insertMode = !state.insertMode; break;
    case keys::scanDelete:
        if (state.cursor <= length) state.text.erase(static_cast<size_t>(state.cursor - 1), 1);
        break;
    default: break;
    }
}

void typeCharacter(EditorState& state, char32_t key) {
    const size_t at = static_cast<size_t>(state.cursor - 1);
    if (state.firstKey) {
        state.text.assign(1, key);
        state.cursor = 1;
    } else if (state.insertMode) {
        state.text.insert(std::min(at, state.text.size()), 1, key);
    } else if (at < state.text.size()) {
        state.text[at] = key;
    } else {
        state.text.push_back(key);
    }
    if (state.text.size() > maximumLength) state.text.resize(maximumLength);
    if (state.cursor < lastCursorStep) ++state.cursor;
}


// Applies one key; false when it was Enter. Esc leaves the dialog the field
// belongs to (outside one it is ignored). Control codes other than the
// editor's own keys would garble the field: they are ignored.
bool actOn(EditorState& state, int key) {
    if (key == keys::escape) {
        escapePressed();
    } else if (key == 0) {
        actOnExtended(state, readKey());
    } else if (key == keys::backspace) {
        if (state.cursor >= 2) {
            state.text.erase(static_cast<size_t>(state.cursor - 2), 1);
            --state.cursor;
        }
    } else if (key == keys::enter) {
        return false;
    } else if (keys::typesCharacter(key)) {
        typeCharacter(state, static_cast<char32_t>(key));
    }
    return true;
}

void scroll(EditorState& state, int width) {
    if (state.cursor < state.firstVisible)
        state.firstVisible = state.cursor;
    else if (state.cursor >= state.firstVisible + width)
        state.firstVisible = state.cursor - width + 1;
}

bool interactive() { return terminal::device().inputIsTerminal() && terminal::device().outputIsTerminal(); }

}  // namespace

void editField(std::string& text, int x, int y, int c) {
    EditorState state;
    state.text = utf8::decode(text);
    state.cursor = std::clamp(c, 1, static_cast<int>(maximumLength) + 1);
    const std::u32string original = state.text;
    const bool redraw = interactive();
    const screen::LineMark prompt = screen::lineMark();
    if (!redraw) showHighlighted(text);
    for (;;) {
        // Asked at every key: the terminal may have been resized during the edit.
        const int width = windowWidth(x);
        // Also before the first drawing: a reopened field may start beyond the window.
        scroll(state, width);
        if (redraw) show(state, x, width, y, prompt);
        const int key = readKey();
        const bool more = actOn(state, key);
        if (!more) break;
        scroll(state, width);
        state.firstKey = false;
    }
    text = utf8::encode(state.text);
    if (!redraw && state.text != original) {
        plainOut << " → ";
        showHighlighted(text);
    }
}
