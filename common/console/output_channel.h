#pragma once
// The two output channels. Texts are UTF-8 in the source and on the terminal;
// columns count characters (code points), not bytes.

#include "common/numeric/real.h"

#include <string>
#include <string_view>

/// What an output channel is asked to do, as a recording keeps it.
enum class ChannelEvent { text, lineEnd, lineFeed };

class OutputChannel {
public:
    explicit OutputChannel(bool highlight) : highlight_(highlight) {}

    OutputChannel& operator<<(std::string_view text);
    OutputChannel& operator<<(const char* text) { return *this << std::string_view(text); }
    OutputChannel& operator<<(const std::string& text) { return *this << std::string_view(text); }
    OutputChannel& operator<<(char c) { return *this << std::string_view(&c, 1); }
    OutputChannel& operator<<(int value);   ///< decimal, minimal width
    OutputChannel& operator<<(long value);  ///< decimal, minimal width

    void writeInt(long value, int width);                  ///< right-aligned in width
    void writeReal(Real value, int width, int decimals);   ///< fixed, right-aligned (formatFixed)
    void writeScientific(Real value);                      ///< 23-character form (formatScientific)
    /// A progress line that rewrites itself: text and a carriage return; without
    /// a terminal only its last version before other output is written.
    void writeProgress(std::string_view text);
    void endLine();   ///< a line end: carriage return + line feed on a terminal
    void lineFeed();  ///< a lone line feed (code 10)

private:
    /// Whether a HoldOutput took the text (or line end) instead of the screen.
    bool held(ChannelEvent event, std::string_view text);
    bool highlight_;
};

/// plainOut shows every character unchanged; highlightOut turns '[' into
/// colour 14 (yellow) and ']' into colour 7 (light grey) and shows neither.
extern OutputChannel plainOut;
extern OutputChannel highlightOut;
