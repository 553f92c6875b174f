#pragma once
// The key codes readKey returns, in one place: the control keys as their
// codes and the extended keys as the scan codes that follow a 0.

namespace keys {

/// Scan codes of the extended keys (sent as 0 followed by the code).
inline constexpr int scanUp = 72;
inline constexpr int scanDown = 80;
inline constexpr int scanLeft = 75;
inline constexpr int scanRight = 77;
inline constexpr int scanHome = 71;
inline constexpr int scanEnd = 79;
inline constexpr int scanPageUp = 73;
inline constexpr int scanPageDown = 81;
inline constexpr int scanInsert = 82;
inline constexpr int scanDelete = 83;
inline constexpr int scanF1 = 59;  ///< F1..F10 are 59..68
inline constexpr int scanF11 = 133;
inline constexpr int scanF12 = 134;
/// Ctrl-@ (Ctrl-Space, Ctrl-2): the terminal sends a NUL byte, the original keyboard 0 and 3.
inline constexpr int scanNul = 3;

inline constexpr int enter = 13;
inline constexpr int backspace = 8;
inline constexpr int escape = 27;
inline constexpr int ctrlQ = 17;
/// The first code of an extended key; its scan code follows.
inline constexpr int extendedPrefix = 0;
inline constexpr int ctrlEnter = 10;
inline constexpr int ctrlC = 3;
inline constexpr int interruptCode = 255;

/// A key that types a character into a field or a line: not a control code
/// (C0, DEL, or C1 U+0080..U+009F, which a stray 8-bit byte reads as and which
/// would garble the screen when written back).
constexpr bool typesCharacter(int key) { return key >= 0x20 && key != 0x7F && !(key >= 0x80 && key <= 0x9F); }

}  // namespace keys
