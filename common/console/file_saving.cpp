#include "common/console/file_saving.h"

#include "common/console/output_channel.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* temporarySuffix = ".tmp";

/// What a save replaces: for a symbolic link the file it leads to, so that the link stays.
std::string replacedFile(const std::string& path) {
    struct stat name {};
    if (::lstat(path.c_str(), &name) != 0 || !S_ISLNK(name.st_mode)) return path;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::path(path), error);
    return error ? path : target.string();
}

std::string folderOf(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    return folder.empty() ? "." : folder.string();
}

std::string temporaryPrefix(const std::string& file) { return "." + fs::path(file).filename().string() + "."; }

/// The temporary of a name at the length limit, where ".NAME.PID.tmp" is too long.
constexpr const char* shortTemporaryPrefix = ".~";

std::string temporaryName(const std::string& file, const std::string& prefix) {
    return folderOf(file) + "/" + prefix + std::to_string(::getpid()) + temporarySuffix;
}

/// A new file opened for the save, or -1 with errno set.
int createTemporary(const std::string& temporary) {
    ::unlink(temporary.c_str());  // this process's own, from a save it could not finish
    return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
}

/// ".NAME.PID.tmp" of another process that no longer runs: what a killed save left.
bool isStaleTemporary(std::string_view entry, std::string_view prefix) {
    if (!entry.starts_with(prefix) || !entry.ends_with(temporarySuffix)) return false;
    const std::string_view digits = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const long long pid = std::stoll(std::string(digits));
    if (pid <= 0 || pid > 2147483647) return false;
    return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void removeStaleTemporaries(const std::string& file) {
    const std::string prefix = temporaryPrefix(file);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderOf(file), error)) {
        const std::string name = entry.path().filename().string();
        if (isStaleTemporary(name, prefix) || isStaleTemporary(name, shortTemporaryPrefix)) fs::remove(entry.path(), error);
    }
}

/// The rename is on disk only once the folder is.
void flushFolder(const std::string& file) {
    const int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the data is safe; only the rename's durability is left to the system
    ::fsync(fd);
    ::close(fd);
}

/// A device or FIFO is written as it is, without waiting for a reader of a FIFO.
int openDirectly(const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool sameFile(const struct stat& info, const FileIdentity& identity) {
    return info.st_dev == identity.device && info.st_ino == identity.inode;
}

}  // namespace

void reportSaveFailure(const std::string& name, const std::string& reason) {
    // The name goes to plainOut: brackets in it are characters, not colour switches.
    highlightOut << "[*] ";
    plainOut << "Erro ao gravar " << shownFileName(name) << ": " << reason;
    plainOut.endLine();
}

FileSave::FileSave(const std::string& path, std::optional<FileIdentity> mustStillBe)
    : path_(path), target_(replacedFile(path)), mustStillBe_(mustStillBe) {
    struct stat info {};
    const bool exists = ::stat(target_.c_str(), &info) == 0;
    int fd = -1;
    int openError = 0;
    if (exists && S_ISDIR(info.st_mode)) {
        failure_ = fileErrorReason(EISDIR);
    } else if (exists && S_ISREG(info.st_mode) && ::access(target_.c_str(), W_OK) != 0) {
        // A file the user may not write is not replaced behind its back.
        failure_ = fileErrorReason(errno);
    } else if (exists && !S_ISREG(info.st_mode)) {
        fd = openDirectly(target_);
        openError = errno;
    } else {
        removeStaleTemporaries(target_);
        temporary_ = temporaryName(target_, temporaryPrefix(target_));
        fd = createTemporary(temporary_);
        openError = errno;
        if (fd < 0 && openError == ENAMETOOLONG) {
            temporary_ = temporaryName(target_, shortTemporaryPrefix);
            fd = createTemporary(temporary_);
            openError = errno;
        }
        if (fd >= 0 && exists) {
            // The new file takes the place of the old one with its permissions (and,
            // where allowed, its owner and group).
            [[maybe_unused]] const int owned = ::fchown(fd, info.st_uid, info.st_gid);
            ::fchmod(fd, info.st_mode & 07777);
        }
        if (fd < 0) temporary_.clear();
        if (fd < 0 && exists && (openError == EACCES || openError == EPERM)) {
            // A folder the user may not write, around a file the user may: writing
            // in place would leave a partial file where the old one was if the
            // write failed or the run were killed. The old file stays as it is.
            failure_ = "a pasta näo permite a gravaçäo segura (sem arquivo temporário ao lado); o arquivo ficou como "
                       "estava";
        }
    }
    if (fd < 0 && failure_.empty()) failure_ = fileErrorReason(openError, target_);
    writer_ = std::make_unique<TextFileWriter>(OwnedDescriptor(fd));
}

FileSave::~FileSave() {
    if (!committed_) {
        writer_->close();
        removeTemporary();
    }
}

void FileSave::removeTemporary() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

std::string FileSave::failureReason() const {
    if (!failure_.empty()) return failure_;
    return fileErrorReason(writer_->error());
}

std::string FileSave::commit() {
    if (committed_) return {};
    if (!failure_.empty()) {
        removeTemporary();
        return failure_;
    }
    if (!temporary_.empty()) writer_->flushToDisk();
    if (writer_->close() != 0) {
        removeTemporary();
        return failureReason();
    }
    if (temporary_.empty()) {
        committed_ = true;
        return {};
    }
    if (mustStillBe_) {
        // The name must still lead to the file that was read, the same way.
        struct stat name {};
        struct stat file {};
        const bool stillThere = ::lstat(path_.c_str(), &name) == 0 && ::stat(path_.c_str(), &file) == 0;
        if (!stillThere || (S_ISLNK(name.st_mode) && !mustStillBe_->nameWasLink) || !sameFile(file, *mustStillBe_) ||
            replacedFile(path_) != target_) {
            removeTemporary();
            return "o arquivo lido foi trocado ou removido; nada foi gravado";
        }
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        removeTemporary();
        return fileErrorReason(error);
    }
    temporary_.clear();
    committed_ = true;
    flushFolder(target_);
    return {};
}

bool saveTextFile(const std::string& path, const std::function<void(TextFileWriter&)>& write,
                  std::optional<FileIdentity> mustStillBe) {
    FileSave save(path, mustStillBe);
    if (!save.failed()) write(save.writer());
    const std::string failure = save.commit();
    if (failure.empty()) return true;
    reportSaveFailure(path, failure);
    return false;
}
