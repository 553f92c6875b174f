/*
 * Decides where pictures go from the settings and the terminal. detectTerminalPicture asks chafa
 * what the terminal supports, and chooseOutput weighs that result, passed in as an argument,
 * against the settings; it reads no environment itself, so it can be tested with plain values.
 */
#include "common/graphics/output_choice.h"

#include <chafa.h>
#include <unistd.h>

namespace graphics {

OutputChoice chooseOutput(std::string_view setting, const char* pngFolder, bool outputIsTerminal,
                          TerminalPicture detected) {
    // An empty value counts as unset, and the null test must come first.
    const bool folderGiven = pngFolder != nullptr && *pngFolder != '\0';
    OutputChoice choice;
    choice.pngFolder = folderGiven ? pngFolder : ".";
    if (setting == "png") {
        // Headless: nothing on the terminal, the pictures in the folder (the current one by default).
        choice.writePng = true;
        return choice;
    }
    // Outside "png" the folder alone turns the files on, in addition to a terminal picture.
    choice.writePng = folderGiven;
    // A forced kind counts only on a terminal: "sixels" into a pipe leaves terminal at none.
    if (!outputIsTerminal) return choice;
    if (setting == "symbols") choice.terminal = TerminalPicture::symbols;
    else if (setting == "sixels") choice.terminal = TerminalPicture::sixels;
    else if (setting == "kitty") choice.terminal = TerminalPicture::kitty;
    else if (setting == "iterm") choice.terminal = TerminalPicture::iterm;
    else choice.terminal = detected == TerminalPicture::none ? TerminalPicture::symbols : detected;
    return choice;
}

TerminalPicture detectTerminalPicture() {
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environ);
    TerminalPicture kind = TerminalPicture::symbols;
    // The first match wins, so a terminal with both kitty images and sixels gets kitty.
    if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) kind = TerminalPicture::kitty;
    else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE)) kind = TerminalPicture::iterm;
    else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) kind = TerminalPicture::sixels;
    chafa_term_info_unref(info);
    return kind;
}

}  // namespace graphics
