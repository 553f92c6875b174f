/*
 * Checks the choice of picture output from a table, one row per combination of setting, folder,
 * terminal and detected kind. Each row goes through chooseOutput, and its result is compared with
 * the row's expected columns.
 */
#include "common/graphics/output_choice.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

TEST(OutputChoice, FollowsTheSettingsAndTheTerminal) {
    using T = TerminalPicture;
    struct Case {
        const char* setting;
        const char* folder;
        bool terminal;
        T detected;
        T expectedTerminal;
        bool expectedPng;
        const char* expectedFolder;
    };
    // In the rows that force a terminal kind, the detected kind differs from it, so a pass shows
    // that the setting wins over detection.
    const Case cases[] = {
        {"", nullptr, true, T::sixels, T::sixels, false, "."},        // auto: what the terminal supports
        {"auto", "/tmp/p", true, T::kitty, T::kitty, true, "/tmp/p"}, // and a PNG copy of each picture
        {"symbols", nullptr, true, T::kitty, T::symbols, false, "."},
        {"iterm", nullptr, true, T::symbols, T::iterm, false, "."},
        {"sixels", nullptr, true, T::symbols, T::sixels, false, "."},
        {"kitty", nullptr, true, T::symbols, T::kitty, false, "."},
        {"nonsense", nullptr, true, T::symbols, T::symbols, false, "."},
        {"png", nullptr, true, T::kitty, T::none, true, "."},         // headless, current folder
        {"png", "/tmp/p", false, T::none, T::none, true, "/tmp/p"},
        {"", "/tmp/p", false, T::none, T::none, true, "/tmp/p"},      // no terminal: PNG only
        {"symbols", "", false, T::none, T::none, false, "."},         // nothing can show a graph
    };
    for (const Case& c : cases) {
        const OutputChoice choice = chooseOutput(c.setting, c.folder, c.terminal, c.detected);
        // Names the row in a failure message; a null folder is replaced because a null pointer
        // must not be appended to a string.
        SCOPED_TRACE(std::string(c.setting) + " folder " + (c.folder ? c.folder : "(unset)"));
        EXPECT_EQ(choice.terminal, c.expectedTerminal);
        EXPECT_EQ(choice.writePng, c.expectedPng);
        // The folder matters only when PNG files are written, so "." in the other rows is not
        // compared.
        if (c.expectedPng) {
            EXPECT_EQ(choice.pngFolder, c.expectedFolder);
        }
        EXPECT_EQ(choice.available(), c.expectedTerminal != T::none || c.expectedPng);
    }
}

}  // namespace
}  // namespace graphics
