// The plot in a real terminal (tmux): entering shows the picture on the
// alternate screen, leaving brings back a cleared text screen with the cursor,
// and the keyboard still reads and echoes lines afterwards.

#include "testing/run_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

bool containsBraille(const std::string& text) {
    // U+2800..U+28FF is E2 A0 80 .. E2 A3 BF in UTF-8.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xE2 && (static_cast<unsigned char>(text[i + 1]) & 0xFC) == 0xA0)
            return true;
    return false;
}

// One tmux server of its own, killed at the end.
class Tmux {
public:
    Tmux() : socket_("filter-graphics-" + std::to_string(getpid())) {}
    ~Tmux() { run("kill-server"); }

    std::string run(const std::string& arguments) const {
        return commandOutput("tmux -f /dev/null -L " + socket_ + " " + arguments + " 2>/dev/null");
    }
    std::string screen() const { return run("capture-pane -p"); }
    std::string flag(const std::string& name) const {
        std::string value = run("display-message -p '#{" + name + "}'");
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        return value;
    }
    /// Polls until the condition holds; false after ten seconds.
    bool waitFor(const std::function<bool()>& condition) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return condition();
    }

private:
    std::string socket_;
};

TEST(TerminalScreen, EnteringAndLeavingThePlotRestoresTheTextScreen) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    testing_support::ScratchDir dir;
    const std::string modes = dir.file("modes.txt");
    Tmux tmux;
    const std::string program = "env FILTER_GRAPHICS=symbols TERM=xterm-256color " +
                                testing_support::programPath("graphics_probe") + " sym; stty -a > " + modes +
                                "; sleep 60";
    tmux.run("new-session -d -x 100 -y 30 \"" + program + "\"");

    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("antes do gráfico") != std::string::npos; }));
    EXPECT_EQ(tmux.flag("alternate_on"), "0");

    tmux.run("send-keys x");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.flag("alternate_on") == "1" && containsBraille(tmux.screen()); }))
        << tmux.screen();
    EXPECT_EQ(tmux.flag("cursor_flag"), "0") << "no cursor over the picture";

    tmux.run("send-keys Escape");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("depois do gráfico") != std::string::npos; }));
    const std::string after = tmux.screen();
    EXPECT_EQ(tmux.flag("alternate_on"), "0");
    EXPECT_EQ(tmux.flag("cursor_flag"), "1");
    EXPECT_EQ(after.find("antes"), std::string::npos) << "the visible screen was cleared";
    EXPECT_FALSE(containsBraille(after));

    tmux.run("send-keys abc Enter");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("lido abc") != std::string::npos; }));
    EXPECT_NE(tmux.screen().find("Nome: abc"), std::string::npos) << "typed keys are echoed in text mode";

    ASSERT_TRUE(tmux.waitFor([&] { return testing_support::readFile(modes).find("speed") != std::string::npos; }));
    const std::string stty = " " + testing_support::readFile(modes);
    EXPECT_NE(stty.find(" icanon"), std::string::npos) << stty;
    EXPECT_NE(stty.find(" echo "), std::string::npos) << stty;
}

// Ctrl-Z while the plot is shown, then fg: the shell used the screen in the
// meantime, so the picture is drawn again at once, before any key.
TEST(TerminalScreen, PlotIsShownAgainAfterSuspendAndResume) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    Tmux tmux;
    tmux.run("new-session -d -x 100 -y 30 \"env -i PATH=/usr/bin:/bin LC_ALL=C PS1=READY: bash --norc --noprofile -i\"");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("READY:") != std::string::npos; }));
    tmux.run("send-keys 'FILTER_GRAPHICS=symbols TERM=xterm-256color " + testing_support::programPath("graphics_probe") +
             " sym' Enter");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("antes do gráfico") != std::string::npos; }));
    tmux.run("send-keys x");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.flag("alternate_on") == "1" && containsBraille(tmux.screen()); }));

    tmux.run("send-keys C-z");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("Stopped") != std::string::npos; })) << tmux.screen();
    EXPECT_EQ(tmux.flag("alternate_on"), "0");
    tmux.run("send-keys fg Enter");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.flag("alternate_on") == "1" && containsBraille(tmux.screen()); }))
        << tmux.screen();
    EXPECT_EQ(tmux.flag("cursor_flag"), "0") << "no cursor over the picture";

    tmux.run("send-keys Escape");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("depois do gráfico") != std::string::npos; }));
    tmux.run("send-keys abc Enter");
    EXPECT_TRUE(tmux.waitFor([&] { return tmux.screen().find("lido abc") != std::string::npos; })) << tmux.screen();
}

// Blanks before the picture on the screen's first row (the picture is centred).
size_t leadingBlanks(const std::string& screen) {
    const size_t end = screen.find('\n');
    const std::string first = screen.substr(0, end);
    const size_t shown = first.find_first_not_of(' ');
    return shown == std::string::npos ? first.size() : shown;
}

// A window made smaller while the plot waits for a key: the picture is fitted
// to the new size at once (left as it was, the terminal would show it cropped).
TEST(TerminalScreen, PlotFollowsAResizedWindowWithoutAKey) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    Tmux tmux;
    tmux.run("new-session -d -x 100 -y 30 \"env FILTER_GRAPHICS=symbols TERM=xterm-256color " +
             testing_support::programPath("graphics_probe") + " sym; sleep 60\"");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.screen().find("antes do gráfico") != std::string::npos; }));
    tmux.run("send-keys x");
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.flag("alternate_on") == "1" && containsBraille(tmux.screen()); }));
    const size_t before = leadingBlanks(tmux.screen());

    tmux.run("resize-window -x 60 -y 20");
    EXPECT_TRUE(tmux.waitFor([&] {
        const std::string screen = tmux.screen();
        return containsBraille(screen) && leadingBlanks(screen) < before;
    })) << before << "\n" << tmux.screen();
    tmux.run("send-keys Escape");
    EXPECT_TRUE(tmux.waitFor([&] { return tmux.screen().find("depois do gráfico") != std::string::npos; }));
}

}  // namespace
