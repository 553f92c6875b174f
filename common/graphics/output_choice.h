#pragma once
// Where pictures go: a kind of terminal picture and/or numbered PNG files,
// chosen from FILTER_GRAPHICS, FILTER_PNG_DIR and whether output is a terminal.

#include <string>
#include <string_view>

namespace graphics {

enum class TerminalPicture { none, symbols, sixels, kitty, iterm };

struct OutputChoice {
    TerminalPicture terminal = TerminalPicture::none;
    bool writePng = false;
    std::string pngFolder;  ///< where the PNG files go when writePng

    /// Whether anything can show a graph.
    bool available() const { return terminal != TerminalPicture::none || writePng; }
};

/// setting: the value of FILTER_GRAPHICS ("auto", "sixels", "kitty", "iterm",
/// "symbols", "png"; empty or unknown counts as "auto"); pngFolder: the value
/// of FILTER_PNG_DIR, nullptr or empty when unset; detected: what the terminal
/// supports, used for "auto".
OutputChoice chooseOutput(std::string_view setting, const char* pngFolder, bool outputIsTerminal,
                          TerminalPicture detected);

/// The richest picture kind the terminal the environment names supports
/// (kitty, iTerm2, sixels, else symbols), by chafa's terminal database.
TerminalPicture detectTerminalPicture();

}  // namespace graphics
