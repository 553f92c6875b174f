// Key decoding: terminal bytes to the key codes of the programs. All the
// sequences of the usual terminals are decoded here, in one place:
//   CSI  ESC [ A/B/C/D/H/F, with or without parameters (ESC [ 1 ; 5 A)   xterm, tmux, screen
//   SS3  ESC O A/B/C/D/H/F, ESC O P..S (F1-F4), keypad ESC O j..y, ESC O M  application mode
//   ~    ESC [ n ~ (1 Home, 2 Ins, 3 Del, 4 End, 5/6 PgUp/PgDn, 7/8 Home/End)  VT220, Linux, rxvt
//        rxvt's modified forms end in '$', '^' or '@' instead of '~'
//   ESC [ [ A..E  F1-F5 of the Linux console
// A lone Esc is told apart from a sequence by a short wait for the next byte.

#include "common/console/cancellable_dialog.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/unattended_input.h"
#include "common/console/picture_hooks.h"
#include "common/console/screen.h"
#include "common/console/screen_writer.h"
#include "common/console/terminal.h"
#include "common/console/termination.h"
#include "common/console/utf8.h"
#include "common/console/waiting_key.h"

#include <chrono>
#include <deque>

namespace {

// How long the rest of an escape sequence may take to arrive after the Esc
// (terminals send it in one write; a remote link may split it).
constexpr int sequenceTimeoutMs = 100;
constexpr std::chrono::milliseconds keyPollInterval{1};

std::deque<int> decodedKeys;  // second codes of extended keys
std::deque<int> bytesAhead;   // bytes (or inputEnded) read ahead and given back
std::chrono::steady_clock::time_point lastAnswerNo{};  // keyPressed's last "no" from the terminal
int waitingKeyKeptDepth = 0;  // WaitingKeyKept scopes alive

int nextByte(int timeoutMs) {
    if (!bytesAhead.empty()) {
        const int byte = bytesAhead.front();
        bytesAhead.pop_front();
        return byte;
    }
    return terminal::device().readByte(timeoutMs);
}

void giveBack(int byte) {
    if (byte != terminal::noByteYet) bytesAhead.push_front(byte);
}

bool scriptInput() { return !terminal::device().inputIsTerminal(); }

// A byte of an escape sequence: a script has it at once or never, a terminal within the timeout.
int sequenceByte() { return nextByte(sequenceTimeoutMs); }

int extended(int scanCode) {
    decodedKeys.push_back(scanCode);
    return 0;
}

int scanOfLetter(int letter) {
    switch (letter) {
    case 'A': return keys::scanUp;
    case 'B': return keys::scanDown;
    case 'C': return keys::scanRight;
    case 'D': return keys::scanLeft;
    case 'H': return keys::scanHome;
    case 'F': return keys::scanEnd;
    default: return -1;
    }
}

int scanOfNumber(int number) {
    switch (number) {
    case 1: case 7: return keys::scanHome;
    case 2: return keys::scanInsert;
    case 3: return keys::scanDelete;
    case 4: case 8: return keys::scanEnd;
    case 5: return keys::scanPageUp;
    case 6: return keys::scanPageDown;
    case 11: case 12: case 13: case 14: case 15: return keys::scanF1 + number - 11;
    case 17: case 18: case 19: case 20: case 21: return keys::scanF1 + 5 + number - 17;
    case 23: return keys::scanF11;
    case 24: return keys::scanF12;
    default: return -1;
    }
}

// After ESC [: parameters, then a final byte. Returns a key code, or -1 for a
// sequence that names no key of ours (it is dropped).
int decodeCsi() {
    int first = -1;
    bool inFirst = true;
    int byte = sequenceByte();
    if (byte == '[') {
        // Linux console F1-F5: ESC [ [ A..E
        byte = sequenceByte();
        return byte >= 'A' && byte <= 'E' ? extended(keys::scanF1 + byte - 'A') : -1;
    }
    for (;; byte = sequenceByte()) {
        if (byte < 0) {
            giveBack(byte == terminal::inputEnded ? byte : terminal::noByteYet);
            return -1;
        }
        if (byte >= '0' && byte <= '9') {
            if (inFirst) first = (first < 0 ? 0 : first * 10) + (byte - '0');
            if (first > 1000) first = 1000;
            continue;
        }
        if (byte == ';') {
            inFirst = false;
            continue;
        }
        if (byte >= 0x20 && byte <= 0x2F && byte != '$') continue;  // intermediates
        break;
    }
    if (byte == '~' || byte == '$' || byte == '^' || byte == '@') {
        const int scan = scanOfNumber(first);
        return scan >= 0 ? extended(scan) : -1;
    }
    const int scan = scanOfLetter(byte);
    return scan >= 0 ? extended(scan) : -1;
}

// After ESC O: one byte.
int decodeSs3() {
    const int byte = sequenceByte();
    if (byte < 0) {
        giveBack(byte);
        return -1;
    }
    const int scan = scanOfLetter(byte);
    if (scan >= 0) return extended(scan);
    if (byte >= 'P' && byte <= 'S') return extended(keys::scanF1 + byte - 'P');
    if (byte == 'M') return keys::enter;  // keypad Enter
    // Keypad in application mode: ESC O p..y are 0..9; j * k + l , m - n . o /
    static constexpr char keypad[] = "*+,-./0123456789";
    if (byte >= 'j' && byte <= 'y') return keypad[byte - 'j'];
    return -1;
}

int decodeEscape() {
    const int next = sequenceByte();
    if (next == '[') return decodeCsi();
    if (next == 'O') return decodeSs3();
    // Anything else is not part of a sequence: a lone Esc, and that byte comes next.
    giveBack(next);
    return keys::escape;
}

// A character beyond ASCII: the rest of its UTF-8 bytes.
int decodeMultibyte(int lead) {
    const int size = utf8::sequenceLength(static_cast<unsigned char>(lead));
    std::string bytes(1, static_cast<char>(lead));
    for (int k = 1; k < size; ++k) {
        const int byte = sequenceByte();
        if (byte < 0 || (byte & 0xC0) != 0x80) {
            giveBack(byte);
            for (size_t i = bytes.size() - 1; i >= 1; --i) bytesAhead.push_front(static_cast<unsigned char>(bytes[i]));
            return lead;  // not UTF-8: the byte stands for itself
        }
        bytes.push_back(static_cast<char>(byte));
    }
    const std::u32string decoded = utf8::decode(bytes);
    return decoded.size() == 1 ? static_cast<int>(decoded[0]) : lead;
}

// A line end in a script: LF, CR, or CR LF together, is one Enter.
int decodeScriptLineEnd(int byte) {
    if (byte == '\r') {
        const int next = nextByte(sequenceTimeoutMs);
        if (next != '\n') giveBack(next);
    }
    return keys::enter;
}

// A picture on screen is shown anew by its own layer; otherwise the line being answered.
void showAgainAfterResume() {
    if (!pictureHooks::resumed()) screen::showLineAgain();
}

int decodeOneKey() {
    for (;;) {
        // Resumed while not blocked here (during a computation, or while waiting
        // for the rest of an escape sequence): the screen is shown again now.
        if (terminal::takeResumed()) showAgainAfterResume();
        const int byte = nextByte(-1);
        if (byte == terminal::noByteYet) {
            // Resumed after Ctrl-Z: the shell wrote over the screen. The picture, or
            // the line being answered (prompt and field), is shown again.
            if (terminal::takeResumed()) showAgainAfterResume();
            // The window changed size: a picture is fitted to it now, not at the next key.
            if (terminal::takeResized()) pictureHooks::windowResized();
            continue;
        }
        if (byte < 0) terminateProgram(keys::interruptCode);  // input ended (or Ctrl-C at the prompt)
        if (byte == keys::ctrlC) terminateProgram(keys::interruptCode);
        int key = -1;
        if (byte == 0x1B) {
            key = decodeEscape();
        } else if (byte == 0) {
            // A NUL byte alone would read as the 0 of an extended key and make the
            // next key its scan code (Ctrl-Space, then K, would be Left).
            key = extended(keys::scanNul);
        } else if (byte == 0x7F || byte == 0x08) {
            key = keys::backspace;
        } else if (byte == '\r' || byte == '\n') {
            key = scriptInput() ? decodeScriptLineEnd(byte) : (byte == '\r' ? keys::enter : keys::ctrlEnter);
        } else if (byte >= 0xC0) {
            key = decodeMultibyte(byte);
        } else {
            key = byte;
        }
        if (key >= 0) return key;
    }
}

}  // namespace

namespace keys {

void reset() {
    decodedKeys.clear();
    bytesAhead.clear();
    lastAnswerNo = {};
}

}  // namespace keys

namespace {

int unattendedDepth = 0;

}  // namespace

UnattendedInput::UnattendedInput() { ++unattendedDepth; }
UnattendedInput::~UnattendedInput() { --unattendedDepth; }
bool inputUnattended() { return unattendedDepth > 0; }

int readKey() {
    // Nobody answers: the default, and the keyboard's keys stay for whoever reads next.
    if (inputUnattended()) return keys::enter;
    if (!decodedKeys.empty()) {
        const int key = decodedKeys.front();
        decodedKeys.pop_front();
        return key;
    }
    terminal::flush();
    pictureHooks::keyAwaited();
    return decodeOneKey();
}

int readKeyUpper() {
    const int key = readKey();
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

int readCommandKey() {
    const int key = readKeyUpper();
    if (key == 0) readKey();  // the scan code: an arrow's 72 is no 'H'
    // A choice inside a dialog is left by Esc; a menu takes Esc as its own key.
    if (key == keys::escape) escapePressed();
    return key;
}

bool inputIsTerminal() { return !scriptInput(); }

WaitingKeyKept::WaitingKeyKept() { ++waitingKeyKeptDepth; }
WaitingKeyKept::~WaitingKeyKept() { --waitingKeyKeptDepth; }

bool keyPressed() {
    // Queued or ended script input is not a key press: computations run to their end.
    if (scriptInput() || waitingKeyKeptDepth > 0) return false;
    if (!decodedKeys.empty()) return true;
    for (int byte : bytesAhead)
        if (byte >= 0) return true;
    // Computations ask between iterations, perhaps millions of times: the terminal
    // is asked at most once per millisecond (a key waits that long at most).
    const auto now = std::chrono::steady_clock::now();
    if (now - lastAnswerNo < keyPollInterval) return false;
    if (terminal::device().byteWaiting()) return true;
    lastAnswerNo = now;
    return false;
}
