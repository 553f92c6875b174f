// Text files: tokens in, text out, every failure through the termination handler.

#include "common/console/textfile.h"

#include "common/console/console.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int codeBadNumberFormat = 106;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

std::optional<TextFileReader> TextFileReader::open(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string content;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    // A folder opens but cannot be read: not a file for this program.
    if (failed) {
        if (error == EISDIR) return std::nullopt;
        terminateWithFileError(error);
    }
    return TextFileReader(std::move(content));
}

TextFileReader::TextFileReader(TextFileReader&&) noexcept = default;
TextFileReader& TextFileReader::operator=(TextFileReader&&) noexcept = default;
TextFileReader::~TextFileReader() = default;

void TextFileReader::skipBlanks() {
    while (position_ < content_.size() && isBlank(content_[position_])) ++position_;
}

bool TextFileReader::atEnd() {
    size_t i = position_;
    while (i < content_.size() && (isBlank(content_[i]) || isLineEnd(content_[i]))) ++i;
    return i >= content_.size();
}

bool TextFileReader::atEndOfLine() {
    size_t i = position_;
    while (i < content_.size() && isBlank(content_[i])) ++i;
    return i >= content_.size() || isLineEnd(content_[i]);
}

std::string TextFileReader::token() {
    while (position_ < content_.size() && (isBlank(content_[position_]) || isLineEnd(content_[position_]))) ++position_;
    const size_t start = position_;
    while (position_ < content_.size() && !isBlank(content_[position_]) && !isLineEnd(content_[position_])) ++position_;
    return content_.substr(start, position_ - start);
}

std::int16_t TextFileReader::readInt() {
    const std::string text = token();
    std::int16_t value = 0;
    int errorPos = 0;
    // A missing number (end of file) is as malformed as a bad one.
    if (text.empty() || !parseInt(text, value, errorPos)) terminateProgram(codeBadNumberFormat);
    return value;
}

Real TextFileReader::readReal() {
    const std::string text = token();
    Real value = 0;
    int errorPos = 0;
    if (text.empty() || !parseReal(text, value, errorPos)) terminateProgram(codeBadNumberFormat);
    return value;
}

std::string TextFileReader::readLine() {
    const size_t start = position_;
    while (position_ < content_.size() && !isLineEnd(content_[position_])) ++position_;
    std::string line = content_.substr(start, position_ - start);
    skipLine();
    return line;
}

void TextFileReader::skipLine() {
    while (position_ < content_.size() && !isLineEnd(content_[position_])) ++position_;
    if (position_ < content_.size() && content_[position_] == '\r') ++position_;
    if (position_ < content_.size() && content_[position_] == '\n') ++position_;
}

TextFileWriter::TextFileWriter(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb");
    check(file_ != nullptr);
}

TextFileWriter::~TextFileWriter() { close(); }

void TextFileWriter::check(bool ok) {
    if (ok) return;
    const int error = errno != 0 ? errno : EIO;
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    terminateWithFileError(error);
}

TextFileWriter& TextFileWriter::operator<<(std::string_view text) {
    if (file_ == nullptr) {
        errno = EBADF;
        check(false);
    }
    errno = 0;
    check(std::fwrite(text.data(), 1, text.size(), file_) == text.size());
    return *this;
}

TextFileWriter& TextFileWriter::operator<<(long value) { return *this << std::to_string(value); }

void TextFileWriter::writeReal(Real value, int width, int decimals) { *this << formatFixed(value, width, decimals); }

void TextFileWriter::endLine() { *this << (crlf_ ? "\r\n" : "\n"); }

void TextFileWriter::close() {
    if (file_ == nullptr) return;
    std::FILE* file = file_;
    errno = 0;
    const bool flushed = std::fflush(file) == 0;
    const int flushError = errno;
    file_ = nullptr;
    const bool closed = std::fclose(file) == 0;
    if (!flushed) {
        errno = flushError;
        check(false);
    }
    check(closed);
}

void TextFileWriter::flushToDisk() {
    if (file_ == nullptr) return;
    errno = 0;
    check(std::fflush(file_) == 0);
    check(fsync(fileno(file_)) == 0);
}
