// The terminal contract, in one place.
//
// Assumptions: the terminal speaks UTF-8 and ANSI/VT100 control sequences; the
// layout of the programs assumes 80 columns (a narrower terminal is handled
// by clipping, see field_editor.cpp).
//
// Sequences this layer and the screen layer send, and only when standard
// output is a terminal:
//   ESC [ <row> ; <col> H   cursor to a position        (gotoXY)
//   ESC [ <col> G           cursor to a column, same row (gotoXY on the current row)
//   ESC [ 2 J, ESC [ H      clear screen, cursor home    (clearScreen, textMode80)
//   ESC [ K                 clear to end of line         (clearToEndOfLine)
//   ESC [ 3x m, ESC [ 9x m  16-colour foreground, low/high (setTextColor; dropped under NO_COLOR)
//   ESC [ 0 m               all attributes off           (restore)
//   ESC [ ? 25 h            cursor visible               (restore)
//   ESC [ ? 7 h             line wrap on                 (restore, in case a picture turned it off)
//   ESC [ ? 1049 h / l      alternate screen on / off    (graphics layer; off in restore)
// Input is put in raw mode: no echo, no line editing, no output post-processing
// (so a line end is written as CR LF and a lone LF only moves down), XON/XOFF
// off so that Ctrl-Q reaches the program; Ctrl-C and Ctrl-Z still raise signals.

#include "common/console/terminal.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace terminal {
namespace {

constexpr int inputFd = 0;
constexpr int outputFd = 1;
constexpr int defaultColumns = 80;
constexpr int defaultRows = 25;

// State the signal handlers read: plain values set before the handlers can run.
termios originalModes{};
termios rawModes{};
volatile std::sig_atomic_t rawActive = 0;
volatile std::sig_atomic_t alternateScreen = 0;
volatile std::sig_atomic_t outputTerminalForSignals = 0;
volatile std::sig_atomic_t busy = 0;
volatile std::sig_atomic_t waiting = 0;
volatile std::sig_atomic_t interruptPending = 0;
volatile std::sig_atomic_t resumed = 0;
volatile std::sig_atomic_t resized = 0;


bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool dumbTerminal() {
    const char* type = std::getenv("TERM");
    return type != nullptr && std::strcmp(type, "dumb") == 0;
}

class StandardDevice final : public Device {
public:
    // A terminal that declares itself dumb gets no control sequences: it is written like a transcript.
    StandardDevice()
        : inputTerminal_(isatty(inputFd) == 1), outputTerminal_(isatty(outputFd) == 1 && !dumbTerminal()) {}

    void write(std::string_view bytes) override { writeAll(outputFd, bytes.data(), bytes.size()); }

    int readByte(int timeoutMs) override {
        for (;;) {
            pollfd pfd{inputFd, POLLIN, 0};
            waiting = 1;
            int ready = interruptPending ? -1 : poll(&pfd, 1, timeoutMs);
            waiting = 0;
            if (interruptPending) return inputEnded;  // the reader ends the program (code 255)
            if (ready < 0) {
                // After a suspension or a window change the caller may want to redraw
                // (a picture) before waiting on.
                if (errno == EINTR && (resumed || resized) && timeoutMs < 0) return noByteYet;
                if (errno == EINTR) continue;
                return inputEnded;
            }
            if (ready == 0) return noByteYet;
            unsigned char byte = 0;
            ssize_t n = ::read(inputFd, &byte, 1);
            if (n == 1) return byte;
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            return inputEnded;
        }
    }

    bool byteWaiting() override {
        pollfd pfd{inputFd, POLLIN, 0};
        return poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN) != 0;
    }

    bool inputIsTerminal() const override { return inputTerminal_; }
    bool outputIsTerminal() const override { return outputTerminal_; }

    int columns() const override {
        winsize ws{};
        if (ioctl(outputFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
        if (ioctl(inputFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
        return defaultColumns;
    }
    int rows() const override {
        winsize ws{};
        if (ioctl(outputFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) return ws.ws_row;
        if (ioctl(inputFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) return ws.ws_row;
        return defaultRows;
    }

private:
    bool inputTerminal_;
    bool outputTerminal_;
};

StandardDevice& standardDevice() {
    static StandardDevice instance;
    return instance;
}

Device* installed = nullptr;

std::string outputBuffer;
constexpr size_t flushThreshold = 8192;
// The last version of a line that rewrites itself, not yet in the buffer.
std::string replaceableBytes;

// The held version goes out before anything that follows it.
void releaseReplaceable() {
    if (replaceableBytes.empty()) return;
    outputBuffer.append(replaceableBytes);
    replaceableBytes.clear();
}

constexpr char resetSequence[] = "\x1b[0m\x1b[?25h\x1b[?7h";
constexpr char leaveAlternate[] = "\x1b[?1049l";
constexpr char enterAlternate[] = "\x1b[?1049h";

// Async-signal-safe: raw writes and tcsetattr only.
void restoreFromSignal() {
    if (outputTerminalForSignals) {
        writeAll(outputFd, resetSequence, sizeof resetSequence - 1);
        if (alternateScreen) writeAll(outputFd, leaveAlternate, sizeof leaveAlternate - 1);
    }
    if (rawActive) tcsetattr(inputFd, TCSANOW, &originalModes);
}

void resumeFromSignal() {
    resumed = 1;
    if (rawActive) tcsetattr(inputFd, TCSANOW, &rawModes);
    if (outputTerminalForSignals && alternateScreen) writeAll(outputFd, enterAlternate, sizeof enterAlternate - 1);
}

void installHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Ctrl-Z: hand the terminal back to the shell, stop, and take raw mode up again on resume.
void onSuspend(int) {
    int savedErrno = errno;
    restoreFromSignal();
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    // Execution continues here after SIGCONT.
    installHandler(SIGTSTP, onSuspend);
    resumeFromSignal();
    errno = savedErrno;
}

// Resumed after a stop that did not pass through onSuspend (SIGSTOP, a debugger).
void onContinue(int) {
    int savedErrno = errno;
    resumeFromSignal();
    errno = savedErrno;
}

void onWindowChange(int) { resized = 1; }

// SIGTERM, SIGHUP, SIGQUIT, SIGPIPE (the reader of a transcript went away): restore, then die of the signal as usual.
void onFatalSignal(int signal) {
    restoreFromSignal();
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void restoreAtExit() {
    flush();
    restore();
}

// Text written by code that never started the kit (a test of a listing) still
// reaches the output when the process ends.
// The standard device is made first, so that it is destroyed after this flush.
struct FlushAtExit {
    FlushAtExit() { standardDevice(); }
    ~FlushAtExit() { flush(); }
} flushAtExit;

}  // namespace

Device& device() { return installed != nullptr ? *installed : standardDevice(); }

Device* installDevice(Device* replacement) {
    flush();
    Device* previous = installed;
    installed = replacement;
    return previous;
}

void enterRawMode() {
    static bool done = false;
    if (done) return;
    done = true;
    StandardDevice& standard = standardDevice();
    outputTerminalForSignals = standard.outputIsTerminal() ? 1 : 0;
    if (standard.inputIsTerminal() && tcgetattr(inputFd, &originalModes) == 0) {
        rawModes = originalModes;
        rawModes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
        rawModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        if (standard.outputIsTerminal()) rawModes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        rawModes.c_cc[VMIN] = 1;
        rawModes.c_cc[VTIME] = 0;
        // TCSANOW keeps keys typed ahead (TCSAFLUSH would drop them).
        if (tcsetattr(inputFd, TCSANOW, &rawModes) == 0) rawActive = 1;
    }
    installHandler(SIGTSTP, onSuspend);
    installHandler(SIGCONT, onContinue);
    if (outputTerminalForSignals) installHandler(SIGWINCH, onWindowChange);
    installHandler(SIGTERM, onFatalSignal);
    installHandler(SIGHUP, onFatalSignal);
    installHandler(SIGQUIT, onFatalSignal);
    installHandler(SIGPIPE, onFatalSignal);
    std::atexit(restoreAtExit);
}

void restore() {
    flush();
    if (standardDevice().outputIsTerminal()) {
        std::string bytes = resetSequence;
        if (alternateScreen) bytes += leaveAlternate;
        standardDevice().write(bytes);
        alternateScreen = 0;
    }
    if (rawActive) {
        tcsetattr(inputFd, TCSANOW, &originalModes);
        rawActive = 0;
    }
}

void noteAlternateScreen(bool on) { alternateScreen = on ? 1 : 0; }
bool alternateScreenActive() { return alternateScreen != 0; }

void send(std::string_view bytes) {
    busy = 1;
    releaseReplaceable();
    outputBuffer.append(bytes);
    busy = 0;
    if (outputBuffer.size() >= flushThreshold) flush();
}

void sendReplaceable(std::string&& bytes) {
    busy = 1;
    replaceableBytes.swap(bytes);
    busy = 0;
}

void flush() {
    busy = 1;
    releaseReplaceable();
    std::string bytes;
    bytes.swap(outputBuffer);
    busy = 0;
    if (!bytes.empty()) device().write(bytes);
}

bool takeResumed() {
    const bool was = resumed != 0;
    resumed = 0;
    return was;
}

bool takeResized() {
    const bool was = resized != 0;
    resized = 0;
    return was;
}

bool waitingForInput() { return waiting != 0; }
void requestInterrupt() { interruptPending = 1; }
bool interruptRequested() { return interruptPending != 0; }

bool sendBusy() { return busy != 0; }
std::string_view pendingOutput() { return outputBuffer; }
std::string_view pendingReplaceable() { return replaceableBytes; }
void discardPending() {
    outputBuffer.clear();
    replaceableBytes.clear();
}

bool coloursEnabled() {
    // NO_COLOR convention: present and not empty.
    static const bool noColor = [] {
        const char* value = std::getenv("NO_COLOR");
        return value != nullptr && *value != '\0';
    }();
    return device().outputIsTerminal() && !noColor;
}

bool controlEnabled() { return device().outputIsTerminal(); }

// Entry point for signal handlers elsewhere in the kit.
void restoreForSignal() { restoreFromSignal(); }

}  // namespace terminal
