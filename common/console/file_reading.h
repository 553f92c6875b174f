#pragma once
// Opening a text file for reading: only a regular file (or a link to one) of
// a sane size is read, whole, and everything else is refused with the words
// the programs show. Nothing here blocks: a FIFO or a device is refused before
// anything is read from it.

#include <cstddef>
#include <string>
#include <sys/stat.h>

/// The largest file any reader of the suite takes. The largest valid file is a
/// table file read back as a specification: 100 filters of order 40 with every
/// table and realization take 1.0 MB at the default widths (2.9 MB with
/// 30-character fields); a limit 64 times above that still fits in memory at once.
inline constexpr std::size_t maxReadableFileSize = 64u * 1024u * 1024u;

/// A file descriptor that closes itself.
class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : fd_(other.release()) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept;
    ~OwnedDescriptor();
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

    int get() const { return fd_; }
    int release();

private:
    int fd_ = -1;
};

/// Which file was read: the file itself and whether its name was a symbolic
/// link then, so that a later replacement can tell that it is still that file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool nameWasLink = false;
    bool operator==(const FileIdentity& other) const = default;
};

struct FileReading {
    enum class Outcome { read, missing, refused };
    Outcome outcome = Outcome::missing;
    std::string content;       ///< read: the whole file, without a UTF-8 byte-order mark
    std::string reason;        ///< refused: why, as shown ("é uma pasta", "vazio", ...)
    FileIdentity identity;     ///< read: the file that was read
    OwnedDescriptor descriptor;  ///< read: the file, still open
};

/// Reads the file whole. Missing only when nothing of that name exists (a
/// dangling link included); a folder, a file that is not regular, one that
/// cannot be read, an empty one (nothing but blanks and line ends) and one
/// above maxReadableFileSize are refused.
FileReading readWholeFile(const std::string& path);

/// The words of a system error number as the programs show them for a file:
/// "pasta inexistente", "parte do caminho näo é uma pasta", "é uma pasta",
/// "acesso negado", "disco cheio", "erro de entrada e saída no disco", ...;
/// an error without words of its own in the system's words, never a bare number.
std::string fileErrorReason(int error);
/// The same for a file of that path: a missing file whose folder is there
/// (a folder that takes no new file, such as /proc) is not a missing folder.
std::string fileErrorReason(int error, const std::string& path);

/// A file name as shown in a message: control characters (which a terminal
/// would act on) become '?'.
std::string shownFileName(const std::string& name);
