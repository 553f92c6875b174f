#pragma once
// Text files as the programs read and write them: numbers as tokens in, text
// out. Neither side ends the program: a file that cannot be read as asked is
// refused whole with the line and the reason, and a write that fails is
// reported by the one who asked for it (file_saving.h).

#include "common/console/file_reading.h"
#include "common/numeric/real.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Why a file was refused: its line (0 for the file as a whole) and the words shown.
struct FileFault {
    int line = 0;
    std::string reason;
};

/// "[*] Arquivo NAME, linha L: REASON", or "[*] Arquivo NAME: REASON" for the whole file.
void reportFileFault(const std::string& name, const FileFault& fault);

/// Reads a text file token by token, line ends LF or CR LF. The first number
/// that cannot be read refuses the file: from then on every read gives 0 and
/// fault() says where and why, so that a reader reads on into nothing and
/// tests once, before it changes anything.
class TextFileReader {
public:
    struct Opening;
    /// Reads the file whole (file_reading.h): a reader, or missing, or refused with its words.
    static Opening open(const std::string& path);
    /// A reader over text already in memory (tests, fuzzing).
    explicit TextFileReader(std::string content) : content_(std::move(content)) {}

    bool atEnd();                 ///< only blanks and line ends remain
    bool atEndOfLine();           ///< nothing but blanks before the next line end
    /// Skips blanks and line ends, then one integer token (decimal, or '$' and hexadecimal),
    /// its value as written: up to 32 bits, nothing cut off.
    long readInt();
    Real readReal();              ///< the same for a real (the decimal syntax of the fields)
    std::string readLine();       ///< the rest of the current line, without its line end
    void skipLine();              ///< past the next line end

    /// Refuses the file at the line of the last token read (the reader's own
    /// checks: a count out of range, a degree above 40); the first refusal stays.
    void refuse(std::string reason);
    /// The same at the reader's position (a value missing where the file ends).
    void refuseHere(std::string reason) { refuseAt(atEnd() ? content_.size() : position_, std::move(reason)); }
    /// The same at the line the reader is on (a value missing before its line ends).
    void refuseOnThisLine(std::string reason) { refuseAt(position_, std::move(reason)); }
    /// The same at a line given (what a count on an earlier line promised).
    void refuseAtLine(int line, std::string reason);
    bool refused() const { return fault_.has_value(); }
    const FileFault& fault() const { return *fault_; }
    int lineOfLastToken() const;

private:
    std::string token();
    void skipBlanks();
    void refuseAt(std::size_t position, std::string reason);
    int lineAt(std::size_t position) const;
    std::string content_;
    size_t position_ = 0;
    size_t lastTokenStart_ = 0;
    std::optional<FileFault> fault_;
};

struct TextFileReader::Opening {
    FileReading::Outcome outcome = FileReading::Outcome::missing;
    std::optional<TextFileReader> file;  ///< outcome read
    FileFault fault;                     ///< outcome refused: the file as a whole
    FileIdentity identity;               ///< outcome read
    OwnedDescriptor descriptor;          ///< outcome read: the file, still open
};

/// Writes a text file. A failure is kept, not reported: every later write does
/// nothing, and close() (or error()) tells the system's error number.
class TextFileWriter {
public:
    /// Creates or truncates the file at path.
    explicit TextFileWriter(const std::string& path);
    /// Writes into a file already open (taken over: closed by this writer).
    explicit TextFileWriter(OwnedDescriptor descriptor);
    ~TextFileWriter();  ///< closes, quietly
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
    /// Flushes and closes now; 0, or the error number of the first failure.
    int close();
    /// fflush + fsync: the contents on disk before a rename puts them in place.
    void flushToDisk();
    /// 0, or the error number of the first failure so far.
    int error() const { return error_; }

private:
    void fail(int error);
    std::FILE* file_ = nullptr;
    bool crlf_ = false;
    int error_ = 0;
};
