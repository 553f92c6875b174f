#pragma once
// Text files as the programs read and write them: numbers as tokens, failures
// through the termination handler (a malformed number ends the program with
// code 106, a failed creation or write with the system's error number).

#include "common/console/real.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Reads a text file token by token, line ends LF or CR LF.
class TextFileReader {
public:
    /// Empty when the file cannot be opened (the only failure a caller handles).
    static std::optional<TextFileReader> open(const std::string& path);

    bool atEnd();                 ///< only blanks and line ends remain
    bool atEndOfLine();           ///< nothing but blanks before the next line end
    std::int16_t readInt();       ///< skips blanks and line ends, then one integer token; 106 on a bad one
    Real readReal();              ///< the same for a real
    std::string readLine();       ///< the rest of the current line, without its line end
    void skipLine();              ///< past the next line end

    TextFileReader(TextFileReader&&) noexcept;
    TextFileReader& operator=(TextFileReader&&) noexcept;
    ~TextFileReader();

private:
    // The files are small: read whole at open, then scanned in memory.
    explicit TextFileReader(std::string content) : content_(std::move(content)) {}
    std::string token();
    void skipBlanks();
    std::string content_;
    size_t position_ = 0;
};

/// Creates or overwrites a text file; every write failure ends the program
/// with "Erro no. " and the system's error number.
class TextFileWriter {
public:
    explicit TextFileWriter(const std::string& path);
    ~TextFileWriter();  ///< closes (a failed close also ends the program)
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    TextFileWriter& operator<<(std::string_view text);
    TextFileWriter& operator<<(const char* text) { return *this << std::string_view(text); }
    TextFileWriter& operator<<(const std::string& text) { return *this << std::string_view(text); }
    TextFileWriter& operator<<(char c) { return *this << std::string_view(&c, 1); }
    TextFileWriter& operator<<(long value);
    TextFileWriter& operator<<(int value) { return *this << static_cast<long>(value); }
    void writeReal(Real value, int width, int decimals);
    void endLine();              ///< "\n" (or "\r\n" when the writer was made for CR LF)
    void useCrLf(bool on) { crlf_ = on; }
    void close();                ///< flush and close now; later writes are refused
    void flushToDisk();          ///< fflush + fsync, for atomic replacement

private:
    void check(bool ok);
    std::FILE* file_ = nullptr;
    bool crlf_ = false;
};
