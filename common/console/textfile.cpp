// Text files: tokens in with the line of the first fault, text out with the
// error number of the first failure.

#include "common/console/textfile.h"

#include "common/console/number_text.h"
#include "common/console/output_channel.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <unistd.h>

namespace {

// Only space and tab separate tokens within a line. Any other control character becomes part of a
// token and makes a number improper.
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

constexpr const char* badNumber = "número impróprio";
constexpr const char* missingNumber = "falta um número";

// Gives 0 to 15 for a digit in either case ('b' and 'B' are 11), and -1 for any other character.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// An integer token as written: optional sign and decimal digits, or '$' and
/// hexadecimal digits; within 32 bits (signed decimal, unsigned hexadecimal).
std::optional<long> integerValue(std::string_view text) {
    // The sum is kept in 64 bits so that it can pass the 32-bit limit and be noticed before
    // anything overflows.
    constexpr std::int64_t largest = 2147483647;
    std::int64_t value = 0;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '$') {
        // '$' alone is no number, and at most eight digits may follow it. The length is limited,
        // not the value, so leading zeros count too. The largest, $FFFFFFFF, gives 4294967295,
        // which needs a 64-bit long to stay positive.
        if (text.size() == 1 || text.size() > 9) return std::nullopt;
        for (i = 1; i < text.size(); ++i) {
            if (hexValue(text[i]) < 0) return std::nullopt;
            value = value * 16 + hexValue(text[i]);
        }
        return static_cast<long>(value);
    }
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    // Catches the empty text and a sign without digits.
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Tested at each digit, so a very long token stops here instead of overflowing. One above
        // the largest is let through because -2147483648 has that magnitude; the check after the
        // loop refuses it when there is no minus.
        if (value > largest + 1) return std::nullopt;
    }
    if (!negative && value > largest) return std::nullopt;
    return static_cast<long>(negative ? -value : value);
}

}  // namespace

void reportFileFault(const std::string& name, const FileFault& fault) {
    // The name goes to plainOut: brackets in it are characters, not colour switches.
    highlightOut << "[*] ";
    plainOut << "Arquivo " << shownFileName(name);
    if (fault.line > 0) plainOut << ", linha " << fault.line;
    plainOut << ": " << fault.reason;
    plainOut.endLine();
}

TextFileReader::Opening TextFileReader::open(const std::string& path) {
    FileReading reading = readWholeFile(path);
    Opening opening;
    opening.outcome = reading.outcome;
    if (reading.outcome == FileReading::Outcome::refused) opening.fault = {0, reading.reason};
    if (reading.outcome != FileReading::Outcome::read) return opening;
    opening.file.emplace(std::move(reading.content));
    opening.identity = reading.identity;
    opening.descriptor = std::move(reading.descriptor);
    return opening;
}

int TextFileReader::lineAt(std::size_t position) const {
    position = std::min(position, content_.size());
    const auto begin = content_.begin();
    int line = 1 + static_cast<int>(std::count(begin, begin + static_cast<long>(position), '\n'));
    // A lone CR ends a line too (the readers take CR LF, LF or CR).
    for (std::size_t i = 0; i < position; ++i)
        if (content_[i] == '\r' && (i + 1 >= content_.size() || content_[i + 1] != '\n')) ++line;
    return line;
}

int TextFileReader::lineOfLastToken() const { return lineAt(lastTokenStart_); }

// The first fault stays. In "1\n2" a third number is missing at position 3: lineAt gives 2, and
// the unfinished last line makes it 3. In "1\n2\n" lineAt already gives 3 and nothing is added.
void TextFileReader::refuseAt(std::size_t position, std::string reason) {
    if (fault_) return;
    int line = lineAt(position);
    // A number missing at the end of a file that does not end in a line end
    // belongs to the line after its last one.
    if (position >= content_.size() && !content_.empty() && !isLineEnd(content_.back())) ++line;
    fault_ = FileFault{line, std::move(reason)};
}

void TextFileReader::refuseAtLine(int line, std::string reason) {
    if (!fault_) fault_ = FileFault{line, std::move(reason)};
}

void TextFileReader::refuse(std::string reason) { refuseAt(lastTokenStart_, std::move(reason)); }

void TextFileReader::skipBlanks() {
    while (position_ < content_.size() && isBlank(content_[position_])) ++position_;
}

// Looks ahead with an index of its own; position_ stays put, so a following readLine still gets
// the blanks.
bool TextFileReader::atEnd() {
    size_t i = position_;
    while (i < content_.size() && (isBlank(content_[i]) || isLineEnd(content_[i]))) ++i;
    return i >= content_.size();
}

// Also true at the end of the file, and like atEnd it does not move the position.
bool TextFileReader::atEndOfLine() {
    size_t i = position_;
    while (i < content_.size() && isBlank(content_[i])) ++i;
    return i >= content_.size() || isLineEnd(content_[i]);
}

// Line ends are skipped like blanks, so a number may stand on a later line. An empty result means
// that the file ended; lastTokenStart_ is then the size of the content, which refuseAt uses to
// find the line.
std::string TextFileReader::token() {
    while (position_ < content_.size() && (isBlank(content_[position_]) || isLineEnd(content_[position_]))) ++position_;
    const size_t start = position_;
    while (position_ < content_.size() && !isBlank(content_[position_]) && !isLineEnd(content_[position_])) ++position_;
    lastTokenStart_ = start;
    return content_.substr(start, position_ - start);
}

long TextFileReader::readInt() {
    // Tested before token(), so the position no longer moves once the file is refused.
    if (fault_) return 0;
    const std::string text = token();
    if (text.empty()) {
        refuseAt(lastTokenStart_, missingNumber);
        return 0;
    }
    const std::optional<long> value = integerValue(text);
    if (!value) refuseAt(lastTokenStart_, badNumber);
    return value.value_or(0);
}

Real TextFileReader::readReal() {
    if (fault_) return 0;
    const std::string text = token();
    Real value = 0;
    int errorPos = 0;
    if (text.empty()) {
        refuseAt(lastTokenStart_, missingNumber);
        return 0;
    }
    // errorPos is not used further, as a fault names only the line. Zero is returned explicitly,
    // whatever parseReal left in value.
    if (!parseReal(text, value, errorPos)) {
        refuseAt(lastTokenStart_, badNumber);
        return 0;
    }
    return value;
}

// Starts where the last read stopped: after readInt on "3\nabc" it gives the empty rest of the
// first line, not "abc". Setting lastTokenStart_ lets a later refuse() name this line.
std::string TextFileReader::readLine() {
    const size_t start = position_;
    lastTokenStart_ = start;
    while (position_ < content_.size() && !isLineEnd(content_[position_])) ++position_;
    std::string line = content_.substr(start, position_ - start);
    skipLine();
    return line;
}

void TextFileReader::skipLine() {
    while (position_ < content_.size() && !isLineEnd(content_[position_])) ++position_;
    // CR is tested before LF, so CR LF is passed as one line end while either character alone
    // works too.
    if (position_ < content_.size() && content_[position_] == '\r') ++position_;
    if (position_ < content_.size() && content_[position_] == '\n') ++position_;
}

TextFileWriter::TextFileWriter(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb");
    // errno is taken at once, before another call can change it. The constructor does not throw;
    // the failure waits in error_.
    if (file_ == nullptr) fail(errno);
}

TextFileWriter::TextFileWriter(OwnedDescriptor descriptor) {
    // From here the descriptor belongs to this function. fdopen leaves it open when it fails, so
    // it is closed below, after fail() has taken errno, which close may change.
    const int fd = descriptor.release();
    file_ = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file_ == nullptr) {
        fail(fd >= 0 ? errno : EBADF);
        if (fd >= 0) ::close(fd);
    }
}

TextFileWriter::~TextFileWriter() { close(); }

void TextFileWriter::fail(int error) {
    // A failure that left errno at 0 is kept as EIO, because 0 in error_ means success.
    if (error_ == 0) error_ = error != 0 ? error : EIO;
}

TextFileWriter& TextFileWriter::operator<<(std::string_view text) {
    if (file_ == nullptr || error_ != 0) return *this;
    // Cleared first, so that an old error number is not taken for the cause of this failure.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) fail(errno);
    return *this;
}

TextFileWriter& TextFileWriter::operator<<(long value) { return *this << std::to_string(value); }

void TextFileWriter::writeReal(Real value, int width, int decimals) { *this << formatFixed(value, width, decimals); }

void TextFileWriter::endLine() { *this << (crlf_ ? "\r\n" : "\n"); }

int TextFileWriter::close() {
    if (file_ == nullptr) return error_;
    std::FILE* file = file_;
    // Cleared before closing, so a second call, such as the destructor's, only returns the kept
    // error. fclose runs even if the flush failed, to release the file.
    file_ = nullptr;
    errno = 0;
    if (std::fflush(file) != 0) fail(errno);
    errno = 0;
    if (std::fclose(file) != 0) fail(errno);
    return error_;
}

// fflush hands the buffer to the system and fsync takes it to the disk; fsync alone would miss
// text still buffered. Has to come before close(), after which it does nothing.
void TextFileWriter::flushToDisk() {
    if (file_ == nullptr || error_ != 0) return;
    errno = 0;
    if (std::fflush(file_) != 0) {
        fail(errno);
        return;
    }
    if (::fsync(::fileno(file_)) != 0) fail(errno);
}
