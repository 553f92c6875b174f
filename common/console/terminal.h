#pragma once
// The terminal layer under the console kit: where bytes go and where keys
// come from. The real device is the process's standard input and output;
// tests install an in-memory device (console_testing.h) in its place.

#include <string>
#include <string_view>

namespace terminal {

/// readByte's answers besides a byte 0..255.
inline constexpr int noByteYet = -1;   ///< the timeout passed with nothing to read
inline constexpr int inputEnded = -2;  ///< end of input (or a read error)

class Device {
public:
    virtual ~Device() = default;
    virtual void write(std::string_view bytes) = 0;
    /// One input byte; waits at most timeoutMs (negative: without limit).
    virtual int readByte(int timeoutMs) = 0;
    /// Whether a byte can be read at once.
    virtual bool byteWaiting() = 0;
    virtual bool inputIsTerminal() const = 0;
    virtual bool outputIsTerminal() const = 0;
    virtual int columns() const = 0;
    virtual int rows() const = 0;
};

/// The device in use (the standard streams unless a test replaced it).
Device& device();
/// Replaces the device (nullptr: back to the standard streams). Returns the previous one.
Device* installDevice(Device* replacement);

/// Puts a terminal on standard input into raw mode (no echo, no line editing,
/// Ctrl-C and Ctrl-Z still signals, Ctrl-Q a key) and arranges that the
/// terminal is restored on every way out.
void enterRawMode();
/// Restores what enterRawMode changed and resets colours, cursor and alternate screen.
void restore();
/// The same from a signal handler: raw writes and tcsetattr only.
void restoreForSignal();
/// Records whether the alternate screen is on, so that every way out leaves it.
void noteAlternateScreen(bool on);
bool alternateScreenActive();

/// Output is collected and sent in few writes; flush before waiting for a key.
void send(std::string_view bytes);
/// The bytes of one version of a line that rewrites itself in place (a
/// progress line): they replace the version sent before them, unless other
/// output came between; send() and flush() send the last version first. Where
/// output is not a terminal the screen layer sends such lines so, so that a
/// transcript holds one version per line instead of one per iteration.
void sendReplaceable(std::string&& bytes);
void flush();
/// Whether send() is in the middle of changing the buffer (signal handlers
/// must not touch it then).
bool sendBusy();
/// The collected bytes not yet written, for the signal-time exit path: the
/// buffer, then the last version of a line sent by sendReplaceable.
std::string_view pendingOutput();
std::string_view pendingReplaceable();
void discardPending();

/// For the interrupt handler: whether the program is blocked waiting for
/// input (then the interrupt is taken up by the reader, off the signal path),
/// and the request it leaves there.
bool waitingForInput();
void requestInterrupt();
bool interruptRequested();

/// Whether the program was resumed after a suspension since the last call
/// (a blocking readByte then answers noByteYet once, so a picture can be redrawn).
bool takeResumed();
/// Whether the terminal changed size since the last call (a blocking readByte
/// then answers noByteYet once, so a picture can be fitted to the new size).
bool takeResized();

/// Whether colour codes are written: output is a terminal and NO_COLOR is unset.
bool coloursEnabled();
/// Whether cursor movements and screen control are written.
bool controlEnabled();

}  // namespace terminal
